#include "app/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

// A notification to a screen reader: it speaks one when the notification shows. Qt 6.4
// has no announcement of its own.
class AnnouncerAccessible : public QAccessibleWidget {
public:
    explicit AnnouncerAccessible(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Notification) {}
};

QAccessibleInterface* announcerFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String("Announcer") && object && object->isWidgetType())
        return new AnnouncerAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window) : QWidget(window)
{
    static const bool installed = [] {
        QAccessible::installFactory(announcerFactory);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("announcer"));
    // Of no size: nothing to see or to click.
    setGeometry(0, 0, 0, 0);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void Announcer::say(const QString& text)
{
    // A notification that comes up is what a screen reader speaks; the same words a
    // second time come up a second time.
    hide();
    setAccessibleName(text);
    show();
}
