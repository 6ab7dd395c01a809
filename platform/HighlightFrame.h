#pragma once

#include <QWidget>

// The yellow frame that shows behind the edit holding the focus.
class HighlightFrame : public QWidget
{
    Q_OBJECT
public:
    explicit HighlightFrame(QWidget* parent = nullptr);

    // Creates a hidden frame named `name` behind `edit`, four units larger on every side.
    static HighlightFrame* behind(QWidget* edit, const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;
};
