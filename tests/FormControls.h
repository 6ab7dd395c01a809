#pragma once

#include <QByteArray>
#include <QWidget>
#include <QtGlobal>

#include <type_traits>

// Tests reach a window's controls by object name: a copy of the window's form whose members
// point at the controls of the live window with the same names, so a test reads `ui.txtImporto`
// while the window keeps its form to itself. The binding of each form is generated from its .ui
// file (FormControls_<form>.h, included by the tests that need it).
namespace FormControls {

template <typename Control> Control* find(const QWidget* window, const char* name)
{
    auto* control = window->findChild<Control*>(QString::fromLatin1(name));
    if (!control)
        qFatal("%s has no control %s", qPrintable(window->objectName()), name);
    return control;
}

} // namespace FormControls

// The form `Form` (a uic class) bound to the controls of `window`; controlsOf(frmBollettino)
// does the same for a window of a known form.
template <typename Form> Form formOf(const QWidget* window)
{
    Form form{};
    bindControls(form, window);
    return form;
}
