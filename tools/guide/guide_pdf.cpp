// Writes Guida.pdf, the PDF guide laid down in the program folder, from the help topics.
#include <QGuiApplication>
#include <QTextStream>

#include "help/GuidePdf.h"
#include "help/GuideTopics.h"

int main(int argc, char* argv[])
{
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 2) {
        QTextStream(stderr) << "usage: guide_pdf OUTPUT.pdf\n";
        return 2;
    }
    if (!WriteGuidePdf(arguments.at(1), GuideTopics::all())) {
        QTextStream(stderr) << "guide_pdf: cannot write " << arguments.at(1) << "\n";
        return 1;
    }
    return 0;
}
