#pragma once

#include <QDialog>
#include <QString>

class KeyEdit;

// An identifier check window: one input edit that the caller presets, `btnControlla` that runs
// the window's rule on it and `btnChiudi`; a fixed frame without border icons, centred on the
// screen. A subclass sets up its form, then calls setUpCheck() with its input; its rule runs in
// btnControllaClick and ends either with refuse() or with verdict().
class CheckWindowBase : public QDialog
{
    Q_OBJECT
protected:
    // The keys the input takes: all, or digits and the editing keys only.
    enum class Keys { All, Digits };
    // What a key release does to the input: nothing, or trims it and upper-cases A to Z.
    enum class OnRelease { Keep, TrimUpper };

    struct Input {
        KeyEdit* edit;
        // Limits typing only: a longer preset stays whole, and can be shortened, not lengthened.
        int capacity;
        Keys keys;
        OnRelease release;
    };

    explicit CheckWindowBase(QWidget* parent);

    // After the form is set up: the frame, the input's key rules, the buttons, the formats.
    void setUpCheck(const Input& input);

    KeyEdit* input() const { return m_input.edit; }

    // A format warning: the window stays open for a correction, the focus back in the input.
    void refuse(const QString& warning);
    // The verdict, information when valid and a warning otherwise; then the window closes.
    void verdict(bool valid, const QString& text);

    // The sentences of a result joined by CR LF CR LF.
    static QString joinResult(const QString& first, const QString& second);

    void showEvent(QShowEvent* event) override;

protected slots:
    void FormCreate();
    void FormShow();
    virtual void btnControllaClick() = 0;
    void btnChiudiClick();
    // Return moves the focus to `btnControlla` and goes no further (it does not run the check);
    // in a digit window every key the digit filter does not pass is cleared, Escape passing on
    // to close the window.
    void inputKeyDown(int& key, QChar& keyChar, Qt::KeyboardModifiers shift);
    void inputKeyUp();

private:
    [[noreturn]] void missingControl(const char* name) const;
    template <typename Control> Control* control(const char* name) const;

    Input m_input{};
    QWidget* m_controlla = nullptr;
};
