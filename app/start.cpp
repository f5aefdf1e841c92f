#include "app/start.h"

#include "app/board_window.h"
#include "app/forms.h"
#include "app/module1.h"
#include "app/splash.h"

void Main()
{
    Forms::switchTo(1);
    Pause(0.15f);
    if (!Forms::current())
        return;
    SplashWindow splash(Forms::current());
    splash.exec();
}
