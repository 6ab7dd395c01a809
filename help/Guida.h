#pragma once

#include <QDialog>

struct GuideTopic;

namespace Ui {
class TfrmGuida;
}

// A help topic's title and text, with a link to the PDF guide.
class TfrmGuida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* parent = nullptr);
    ~TfrmGuida() override;

    // The topic's title and text.
    void setTopic(const GuideTopic& topic);

private slots:
    void lnkWebMouseDown();
    void lnkWebMouseUp();
    void lnkWebClick();
    void btnChiudiClick();

private:
    Ui::TfrmGuida* ui;
};

// The guide window contract: a new guide owned by `owner`, its title and text set, shown
// modally and freed.
void ShowGuide(QWidget* owner, const GuideTopic& topic);
