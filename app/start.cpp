#include "app/start.h"

#include "app/board_window.h"
#include "app/forms.h"
#include "app/module1.h"
#include "app/platform/sound_output.h"
#include "app/splash.h"

void Main()
{
    Forms::switchTo(1);
    // The audio device opens in the background once the first window stands, ready for
    // the first click; opening it earlier races the window's own start.
    platform::sound();
    Pause(0.15f);
    if (!Forms::current())
        return;
    SplashWindow splash(Forms::current());
    splash.exec();
}
