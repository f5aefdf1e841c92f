// Not compiled: lupdate reads it. The texts the windows translate that are written
// outside our Qt code (the registrations' menu captions, the rules' verdicts, Qt's own
// menu words), each in the context the window looks it up in. A verdict that names a number is looked up with
// "%1" in the number's place.
QT_TRANSLATE_NOOP("Puzzle", "&Raceway")
QT_TRANSLATE_NOOP("Puzzle", "8 &Counters")
QT_TRANSLATE_NOOP("Puzzle", "&Zizev Azevaz")
QT_TRANSLATE_NOOP("Puzzle", "&Dediv Ozorav")
QT_TRANSLATE_NOOP("Puzzle", "&Vuduzu'd Evozad")
QT_TRANSLATE_NOOP("Puzzle", "&About")
QT_TRANSLATE_NOOP("Puzzle", "&About...")
QT_TRANSLATE_NOOP("Verdict", "You solved the puzzle in the fewest possible moves!")
QT_TRANSLATE_NOOP("Verdict", "...but you did not solve the puzzle in the fewest number of moves.")
QT_TRANSLATE_NOOP("Verdict", "You solved the puzzle on your first attempt!")
QT_TRANSLATE_NOOP("Verdict", "You solved the puzzle on your second attempt!")
QT_TRANSLATE_NOOP("Verdict", "You solved the puzzle on your third attempt!")
QT_TRANSLATE_NOOP("Verdict", "...but you required %1 attempts to solve the puzzle.")
QT_TRANSLATE_NOOP("Verdict", "You've solved the Dediv Ozorav puzzle!")
QT_TRANSLATE_NOOP("Verdict", "You've solved the Zizev Azevaz puzzle!")
// Qt's own words in the menus it gives an edit box (Raceway's answer) and the help
// text on a right click, and the key name in their shortcuts, looked up in Qt's contexts.
QT_TRANSLATE_NOOP("QLineEdit", "&Undo")
QT_TRANSLATE_NOOP("QLineEdit", "&Redo")
QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")
QT_TRANSLATE_NOOP("QLineEdit", "&Copy")
QT_TRANSLATE_NOOP("QLineEdit", "&Paste")
QT_TRANSLATE_NOOP("QLineEdit", "Delete")
QT_TRANSLATE_NOOP("QLineEdit", "Select All")
QT_TRANSLATE_NOOP("QWidgetTextControl", "&Copy")
QT_TRANSLATE_NOOP("QWidgetTextControl", "Copy &Link Location")
QT_TRANSLATE_NOOP("QWidgetTextControl", "Select All")
QT_TRANSLATE_NOOP("QShortcut", "Ctrl")
