#pragma once

#include <QComboBox>

class KeyEdit;

// A combo edit: the user types freely or picks from the drop-down list. Typing goes through a
// KeyEdit, so the same key-down, key-up, enter and exit handlers serve it as any edit; nothing
// typed is added to the list or completed from it.
class ComboEdit : public QComboBox
{
    Q_OBJECT
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength)
public:
    explicit ComboEdit(QWidget* parent = nullptr);

    KeyEdit* edit() const { return m_edit; }

    int maxLength() const;
    void setMaxLength(int length);

    // The list offered, with no entry selected and the text left empty.
    void setChoices(const QStringList& items);

    // Opens the list on the entry equal to the text, whichever way the text got there.
    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Makes the current entry the one equal to the text (none when it is not in the list).
    void syncIndex();

    KeyEdit* m_edit;
};
