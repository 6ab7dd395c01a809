#pragma once

#include "common/ListWindowBase.h"
#include "slips/SlipLists.h"

namespace Ui {
class TfrmSlipList;
}

// The slips of the year open in the slip editor that still wait for payment, as one list window;
// a double click loads one into the editor. TfrmDaSaldare and TfrmScadute are its two kinds.
class TfrmSlipList : public ListWindowBase
{
    Q_OBJECT
public:
    // What tells the kinds apart.
    struct Kind {
        const char* objectName;
        const char* printTitle; // also the caption, after a blank
        SlipLists::Kind listed;
    };

    ~TfrmSlipList() override;

protected:
    TfrmSlipList(const Kind& kind, QWidget* parent);

    void FormShow() override;
    void lstRecordsDblClick() override;

private:
    Ui::TfrmSlipList* ui;
    const Kind& m_kind;
};

// Every unpaid slip.
class TfrmDaSaldare : public TfrmSlipList
{
    Q_OBJECT
public:
    explicit TfrmDaSaldare(QWidget* parent = nullptr);
};

// The unpaid slips whose due date has come.
class TfrmScadute : public TfrmSlipList
{
    Q_OBJECT
public:
    explicit TfrmScadute(QWidget* parent = nullptr);
};
