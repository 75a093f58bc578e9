#pragma once

// What a screen reader hears of the window: the tests count the jumpers' announcements to see
// how often the window showed a processor's setting.

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

/// How often the window showed a processor's jumpers, as a screen reader hears it: each time,
/// every jumper on the board announces its new state, JP1 first. Make it before the window, so
/// that the showing at start-up is heard too.
struct JumperAnnouncements {
    static inline int count = 0;
    JumperAnnouncements()
    {
        count = 0;
        accessibility()->setActive(true); // as when a screen reader listens
        QAccessible::installUpdateHandler(&heard);
    }
    ~JumperAnnouncements()
    {
        QAccessible::installUpdateHandler(nullptr);
        accessibility()->setActive(false);
    }
    JumperAnnouncements(const JumperAnnouncements&) = delete;
    JumperAnnouncements& operator=(const JumperAnnouncements&) = delete;
    static QPlatformAccessibility* accessibility()
    {
        return QGuiApplicationPrivate::platformIntegration()->accessibility();
    }
    static void heard(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::DescriptionChanged && event->child() == 0
            && event->object() && event->object()->objectName() == QLatin1String("board"))
            ++count;
    }
};
