// Not compiled: lupdate reads it. The texts the windows translate that are written
// outside Qt code (the registrations' menu captions, the rules' verdicts), each in the
// context the window looks it up in. A verdict that names a number is looked up with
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
