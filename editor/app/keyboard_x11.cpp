// The X server's keyboard groups. Kept apart: the X headers' macros clash with Qt's widget headers.
#include <QGuiApplication>

#include "app/keyboard.h"

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace editor {

XGroupKeyboard::XGroupKeyboard() {
    // Only an X session has groups to lock; offscreen and Wayland sessions do not.
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
    Display* display = XOpenDisplay(nullptr);
    if (!display) return;
    display_ = display;
    XkbDescPtr keyboard = XkbAllocKeyboard();
    if (!keyboard) return;
    if (XkbGetNames(display, XkbSymbolsNameMask, keyboard) == Success && keyboard->names &&
        keyboard->names->symbols != None) {
        if (char* symbols = XGetAtomName(display, keyboard->names->symbols)) {
            groups_ = KeyboardGroupsOf(XkbSymbolLayouts(QString::fromLatin1(symbols)));
            XFree(symbols);
        }
    }
    XkbFreeKeyboard(keyboard, 0, True);
}

XGroupKeyboard::~XGroupKeyboard() {
    if (display_) XCloseDisplay(static_cast<Display*>(display_));
}

void XGroupKeyboard::LoadLayout(const QString& name) {
    if (!display_) return;
    for (const KeyboardGroup& g : groups_) {
        if (g.Identifier.compare(name, Qt::CaseInsensitive) != 0) continue;
        XkbLockGroup(static_cast<Display*>(display_), XkbUseCoreKbd, static_cast<unsigned>(g.Group));
        XFlush(static_cast<Display*>(display_));
        return;
    }
}

}  // namespace editor
