#include "app/start.h"

#include "app/board_window.h"
#include "app/forms.h"
#include "app/frame_table.h"
#include "app/module1.h"
#include "app/platform/sound_output.h"
#include "app/splash.h"

void Main()
{
    const std::vector<const FrameSpec*> puzzles = Forms::puzzles();
    if (puzzles.empty())
        return;
    Forms::switchTo(puzzles.front()->puzzleNumber);
    // The sound worker starts once the first window stands and opens the device at the
    // first sound; the audio stack's start racing the window's own start could hang it.
    platform::sound();
    Pause(0.15f);
    if (!Forms::current())
        return;
    SplashWindow splash(Forms::current());
    splash.exec();
}
