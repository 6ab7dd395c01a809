#pragma once

#include <QDialog>

class KeyEdit;
class LineList;

// A list window: records as one line each in `lstRecords`, find in list through `txtTrova` and
// `btnTrova`, the printed list through `btnStampa`, `btnChiudi`, and a double click on the list.
// A subclass sets up its form, then calls setUpList(); it fills the list when shown and takes the
// double click. The find key is kept per window class while the program runs.
class ListWindowBase : public QDialog
{
    Q_OBJECT
public:
    // The caller tag (common/CallerTags.h) of a window that serves several callers, written into
    // its hidden label `lblMemory`.
    void setCaller(const char* tag);

protected:
    explicit ListWindowBase(QWidget* parent);

    // After the form is set up: the fixed, centred frame, the common controls wired to their
    // handlers, the banner and the print title, the format settings.
    void setUpList(const QString& printTitle);

    // A control of the form by its object name; a form without it is a programming error.
    template <typename Control> Control* control(const char* name) const
    {
        auto* found = findChild<Control*>(QLatin1String(name));
        if (!found)
            missingControl(name);
        return found;
    }

    LineList* list() const { return m_list; }
    KeyEdit* findBox() const { return m_find; }
    // The trimmed caller tag, empty for a window without one.
    QString caller() const;

    // Empties the find key and the find box, as every list window does when shown.
    void clearFind();

    virtual void FormShow() = 0;
    virtual void FormClose();
    virtual void lstRecordsDblClick() = 0;

    void showEvent(QShowEvent* event) override;
    void done(int result) override;

protected slots:
    void FormCreate();
    void btnChiudiClick();
    void txtTrovaKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void btnTrovaClick();
    void btnStampaClick();

private:
    [[noreturn]] void missingControl(const char* name) const;
    QString& lastKey() const;

    LineList* m_list = nullptr;
    KeyEdit* m_find = nullptr;
    QString m_printTitle;
};
