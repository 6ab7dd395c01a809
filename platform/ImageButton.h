#pragma once

#include <QLabel>

// A picture that acts as a button: hand cursor, clicked on release inside it, and the press,
// release and mouse-move events that windows bind their handlers to.
class ImageButton : public QLabel
{
    Q_OBJECT
    Q_PROPERTY(QString picture READ picture WRITE setPicture)
    Q_PROPERTY(bool clickable READ isClickable WRITE setClickable)
public:
    explicit ImageButton(QWidget* parent = nullptr);

    QString picture() const { return m_picture; }
    void setPicture(const QString& resource);
    bool isClickable() const { return m_clickable; }
    void setClickable(bool on);

signals:
    void clicked();
    void pressed();
    void released();
    void mouseMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString m_picture;
    bool m_clickable = true;
    bool m_down = false;
};
