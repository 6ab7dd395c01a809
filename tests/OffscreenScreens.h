#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QTemporaryFile>
#include <qpa/qplatformnativeinterface.h>

// The screens of the offscreen platform, described by its JSON configuration: read when the
// application starts and changed while it runs, which the platform reports to the application as
// a desktop reports a new resolution, a screen plugged in or a new scale setting. Tests using it
// link Qt6::GuiPrivate.
namespace OffscreenScreens {

// One screen of the configuration.
inline QJsonObject screen(const QString& name, QRect geometry, int logicalDpi = 96)
{
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("x"), geometry.x()},
                       {QStringLiteral("y"), geometry.y()},
                       {QStringLiteral("width"), geometry.width()},
                       {QStringLiteral("height"), geometry.height()},
                       {QStringLiteral("logicalDpi"), logicalDpi},
                       {QStringLiteral("logicalBaseDpi"), 96},
                       {QStringLiteral("dpr"), 1}};
}

// Starts the application on these screens: called before the application object is made, from
// a main() of the test's own. No scale of the environment adds to theirs. The file is kept until
// `file` goes.
inline bool startOn(const QJsonArray& screens, QTemporaryFile& file)
{
    file.setFileTemplate(QDir::tempPath() + QStringLiteral("/quorvida-screens-XXXXXX.json"));
    const QByteArray json =
        QJsonDocument(QJsonObject{{QStringLiteral("screens"), screens}}).toJson();
    if (!file.open() || file.write(json) != json.size() || !file.flush())
        return false;
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_ENABLE_HIGHDPI_SCALING");
    return true;
}

inline QPlatformNativeInterface* native()
{
    return QGuiApplication::platformNativeInterface();
}

inline QJsonObject configuration()
{
    using Get = QJsonObject (*)(QPlatformNativeInterface*);
    const auto get = reinterpret_cast<Get>(native()->nativeResourceForIntegration("configuration"));
    return get ? get(native()) : QJsonObject();
}

// The platform applies the difference: screens of the same name change in place, others come
// and go. The application hears of it with the next events.
inline bool setConfiguration(const QJsonObject& configuration)
{
    using Set = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    const auto set =
        reinterpret_cast<Set>(native()->nativeResourceForIntegration("setConfiguration"));
    if (!set)
        return false;
    set(configuration, native());
    return true;
}

inline bool setScreens(const QJsonArray& screens)
{
    QJsonObject c = configuration();
    c[QStringLiteral("screens")] = screens;
    return setConfiguration(c);
}

// Whether the platform tells the frame round the windows it makes from now on.
inline bool setFrameMargins(bool told)
{
    QJsonObject c = configuration();
    c[QStringLiteral("windowFrameMargins")] = told;
    return setConfiguration(c);
}

inline QScreen* named(const QString& name)
{
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (QScreen* screen : screens) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

} // namespace OffscreenScreens
