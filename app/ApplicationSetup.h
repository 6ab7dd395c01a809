#pragma once

#include <QTranslator>

class QApplication;

// What the program sets on the application before its first window: it ends only when told
// to, speaks Italian whatever the environment says, and its controls take keys as a desktop
// clerk expects. Kept alive as long as the application.
class ApplicationSetup
{
public:
    explicit ApplicationSetup(QApplication& app);

private:
    QTranslator m_qtTexts;
};
