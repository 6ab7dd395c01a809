#pragma once

#include "common/CardSearch.h"
#include "common/ListWindowBase.h"

#include <QList>
#include <QStringList>

class KeyEdit;

// A search window: a filter panel `panAvvio` of edits, each searching one card field, with
// `btnCerca` and `btnAnnulla`, over a result panel `panContainer` that is a list window. A
// successful search puts the results in place of the filters for good: one search per opening.
class SearchWindowBase : public ListWindowBase
{
    Q_OBJECT
protected:
    struct Filter {
        KeyEdit* edit;
        int field; // of the card searched
    };

    explicit SearchWindowBase(QWidget* parent);

    // After the form is set up: the list window, and the filters in their Return order. A yellow
    // frame named "eff" + the edit's name minus "txt" shows behind each while it has the focus,
    // and Return moves the focus to the next one (from the last back to the first) without
    // starting the search. Nothing typed is converted.
    void setUpSearch(const QList<Filter>& filters, const QString& printTitle);

    // The lines of the cards that `filters` find; false when the archive cannot be read.
    virtual bool search(const QList<SearchFilter>& filters, QStringList& lines) = 0;

    void FormShow() override;
    void FormClose() override;

protected slots:
    void btnCercaMouseDown();
    void btnCercaClick();
    void btnAnnullaClick();

private:
    QList<Filter> m_filters;
};
