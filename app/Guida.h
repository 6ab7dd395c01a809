#pragma once

#include <QDialog>

struct GuideTopic;

class TfrmGuida : public QDialog
{
    Q_OBJECT
public:
    explicit TfrmGuida(QWidget* parent = nullptr);
};

// The guide window contract: a new guide owned by `owner`, its title and text set, shown
// modally and freed.
void ShowGuide(QWidget* owner, const GuideTopic& topic);
