// Raceway's key filter, answer and attempt count as plain functions, without a window.
#include "puzzles/raceway/raceway_rules.h"

#include <QTest>

#include <string>

// Each pair of slots is a Qt data-driven test: the _data slot adds named rows and the slot of the
// same name fetches one row per run and compares the rule's result with it.
class RacewayRulesTest : public QObject {
    Q_OBJECT
private slots:
    void keyFilter_data();
    void keyFilter();
    void acceptableText_data();
    void acceptableText();
    void answer_data();
    void answer();
    void countValue_data();
    void countValue();
    void nextCount_data();
    void nextCount();
    void nextAttempt_data();
    void nextAttempt();
    void verdict_data();
    void verdict();
};

// Rows give the box's text, the selection the key replaces (start and length) and whether the key
// is kept. The integer part is capped by value, not length: a value up to 99999999999 is kept,
// however many leading zeros it has.
void RacewayRulesTest::keyFilter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<char>("key");
    QTest::addColumn<bool>("kept");
    QTest::newRow("digit into empty") << "" << 0 << 0 << '1' << true;
    QTest::newRow("letter") << "1" << 1 << 0 << 'a' << false;
    // A sign is never kept, even in an empty box, so a negative answer cannot be typed.
    QTest::newRow("minus") << "" << 0 << 0 << '-' << false;
    QTest::newRow("blank") << "1" << 1 << 0 << ' ' << false;
    QTest::newRow("enter") << "13" << 2 << 0 << '\r' << false;
    // Backspace is kept even when the text has the most digits allowed, so it can always shrink
    // the text.
    QTest::newRow("backspace always") << "13" << 2 << 0 << '\b' << true;
    QTest::newRow("first point") << "13" << 2 << 0 << '.' << true;
    QTest::newRow("second point") << "1.3" << 3 << 0 << '.' << false;
    QTest::newRow("eleventh nine") << "9999999999" << 10 << 0 << '9' << true;
    QTest::newRow("twelfth digit") << "99999999999" << 11 << 0 << '9' << false;
    // "11111111111" plus '1' makes twelve digits, 111111111111, which is over 99999999999, so the
    // key is dropped even though each digit is small.
    QTest::newRow("twelfth one") << "11111111111" << 11 << 0 << '1' << false;
    QTest::newRow("leading zeros are free") << "00000000000" << 11 << 0 << '0' << true;
    // A fraction counts against the cap: 99999999999.5 is over the largest value, but
    // 99999999998.5 is not.
    QTest::newRow("fraction of the largest") << "99999999999." << 12 << 0 << '5' << false;
    QTest::newRow("fraction of a smaller") << "99999999998." << 12 << 0 << '5' << true;
    // The selected first digit is replaced, giving 19999999999, which is under the cap, so a full
    // box still takes a key that replaces a digit.
    QTest::newRow("over a selection") << "99999999999" << 0 << 1 << '1' << true;
    QTest::newRow("before the whole") << "99999999999" << 0 << 0 << '0' << true;
    // A selection running past the end of the text is cut short rather than refused: "1" plus '3'
    // makes "13".
    QTest::newRow("selection past the end") << "12" << 1 << 40 << '3' << true;
}

void RacewayRulesTest::keyFilter()
{
    QFETCH(QString, text);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(char, key);
    QFETCH(bool, kept);
    // The Qt values are turned into std::string and size_t because the rule takes only standard
    // types.
    QCOMPARE(raceway::keepsTypedKey(text.toStdString(), static_cast<std::size_t>(selStart),
                                    static_cast<std::size_t>(selLength), key),
             kept);
}

// Same rules as the key filter, but for whole texts reached by other routes. "." and "" are
// acceptable, and a fraction is refused only if it takes the value over the cap: ".000" after
// eleven nines keeps it equal.
void RacewayRulesTest::acceptableText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("acceptable");
    QTest::newRow("empty") << "" << true;
    QTest::newRow("answer") << "13" << true;
    QTest::newRow("point only") << "." << true;
    QTest::newRow("largest") << "99999999999" << true;
    QTest::newRow("over the largest") << "100000000000" << false;
    QTest::newRow("largest with a fraction") << "99999999999.1" << false;
    QTest::newRow("largest with zero fraction") << "99999999999.000" << true;
    QTest::newRow("two points") << "1.2.3" << false;
    QTest::newRow("minus") << "-13" << false;
    QTest::newRow("blank") << "1 3" << false;
}

void RacewayRulesTest::acceptableText()
{
    QFETCH(QString, text);
    QFETCH(bool, acceptable);
    QCOMPARE(raceway::isAcceptableAnswerText(text.toStdString()), acceptable);
}

// answerValue gives the text's value in its shortest form: the point and trailing zeros go,
// leading zeros go, and an empty integer part becomes "0", so ".5" becomes "0.5" and "" or "."
// becomes "0". An answer is right only when that value is exactly 13.
void RacewayRulesTest::answer_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("right");
    QTest::newRow("13") << "13" << "13" << true;
    QTest::newRow("13.") << "13." << "13" << true;
    QTest::newRow("13.000") << "13.000" << "13" << true;
    QTest::newRow("013") << "013" << "13" << true;
    QTest::newRow("just over") << "13.000001" << "13.000001" << false;
    QTest::newRow("12.9") << "12.9" << "12.9" << false;
    QTest::newRow("empty") << "" << "0" << false;
    QTest::newRow("point") << "." << "0" << false;
    QTest::newRow(".5") << ".5" << "0.5" << false;
    QTest::newRow("130") << "130" << "130" << false;
    QTest::newRow("1.3") << "1.3" << "1.3" << false;
}

void RacewayRulesTest::answer()
{
    QFETCH(QString, text);
    QFETCH(QString, value);
    QFETCH(bool, right);
    QCOMPARE(QString::fromStdString(raceway::answerValue(text.toStdString())), value);
    QCOMPARE(raceway::isRightAnswer(text.toStdString()), right);
}

// countValue skips leading blanks, tabs and zeros and reads digits up to the first other
// character. Its result is a digit string, so counts longer than any integer type are kept whole.
// A text with no leading digit, such as "NONE" or "-4", gives no count.
void RacewayRulesTest::countValue_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("isCount");
    QTest::addColumn<QString>("count");
    QTest::newRow("plain") << "3" << true << "3";
    QTest::newRow("zero") << "0" << true << "0";
    QTest::newRow("leading blanks and zeros") << " \t007" << true << "7";
    QTest::newRow("trailing text") << "12abc" << true << "12";
    QTest::newRow("longer than any integer") << "123456789012345678901234567890" << true
                                             << "123456789012345678901234567890";
    QTest::newRow("empty") << "" << false << "";
    QTest::newRow("NONE") << "NONE" << false << "";
    QTest::newRow("negative") << "-4" << false << "";
}

void RacewayRulesTest::countValue()
{
    QFETCH(QString, stored);
    QFETCH(bool, isCount);
    QFETCH(QString, count);
    const auto value = raceway::countValue(stored.toStdString());
    QCOMPARE(value.has_value(), isCount);
    if (value)
        QCOMPARE(QString::fromStdString(*value), count);
}

// nextCount adds one to a decimal digit string, carrying through the nines. A result longer than
// 49 digits does not fit, so 48 nines become 1 followed by 48 zeros, while 49 nines give nothing.
void RacewayRulesTest::nextCount_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("next");  // empty: no next count fits
    QTest::newRow("0") << "0" << "1";
    QTest::newRow("9") << "9" << "10";
    QTest::newRow("1999") << "1999" << "2000";
    QTest::newRow("past 16 bits") << "32767" << "32768";
    QTest::newRow("past 64 bits") << "18446744073709551615" << "18446744073709551616";
    QTest::newRow("48 nines") << QString(48, QLatin1Char('9')) << "1" + QString(48, QLatin1Char('0'));
    QTest::newRow("49 nines") << QString(49, QLatin1Char('9')) << "";
}

void RacewayRulesTest::nextCount()
{
    QFETCH(QString, count);
    QFETCH(QString, next);
    const auto value = raceway::nextCount(count.toStdString());
    QCOMPARE(value.has_value(), !next.isEmpty());
    if (value)
        QCOMPARE(QString::fromStdString(*value), next);
}

// nextAttempt counts on from the larger of the stored text and the count this session holds. If
// neither can be read it counts from nothing to 1. The text to store keeps anything after the
// digits but drops leading blanks and zeros.
void RacewayRulesTest::nextAttempt_data()
{
    QTest::addColumn<QString>("stored");  // "-": no stored value
    QTest::addColumn<QString>("session");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("store");  // "-": store nothing
    const QString fifty(50, QLatin1Char('7'));
    const QString nines(49, QLatin1Char('9'));
    QTest::newRow("as read at the new game") << "3" << "3" << "4" << "4";
    // Stored 7 against a session count of 3: the larger, 7, plus one gives 8, so counts made by
    // another running copy are not lost.
    QTest::newRow("another copy counted meanwhile") << "7" << "3" << "8" << "8";
    QTest::newRow("the file refused the last count") << "3" << "5" << "6" << "6";
    QTest::newRow("nothing stored") << "-" << "2" << "3" << "3";
    QTest::newRow("no count anywhere") << "-" << "NONE" << "1" << "1";
    QTest::newRow("garbage stored") << "lots" << "" << "1" << "1";
    QTest::newRow("comment after the count") << "3 ; mine" << "3" << "4" << "4 ; mine";
    QTest::newRow("blanks and zeros") << " 007" << "7" << "8" << "8";
    // When the stored value is longer than the 49 characters the session keeps, the stored value
    // is reported unchanged and nothing is written. The same happens when the next count would not
    // fit.
    QTest::newRow("too long to read back whole") << fifty << fifty.left(49) << fifty << "-";
    QTest::newRow("no room for another digit") << nines << nines << nines << "-";
}

void RacewayRulesTest::nextAttempt()
{
    QFETCH(QString, stored);
    QFETCH(QString, session);
    QFETCH(QString, count);
    QFETCH(QString, store);
    // A "-" in the stored column becomes an empty optional, for the case where the file has no
    // value at all.
    const std::optional<std::string> file =
        stored == QLatin1String("-") ? std::nullopt : std::optional<std::string>(stored.toStdString());
    const raceway::Attempt attempt = raceway::nextAttempt(file, session.toStdString());
    QCOMPARE(QString::fromStdString(attempt.count), count);
    QCOMPARE(attempt.store.has_value(), store != QLatin1String("-"));
    if (attempt.store)
        QCOMPARE(QString::fromStdString(*attempt.store), store);
}

// Counts 1 to 3 are a best result with an ordinal message; any higher count is not a best result,
// and its digits are copied into the message whatever their length. A count of 0 gives a best
// result with an empty message.
void RacewayRulesTest::verdict_data()
{
    QTest::addColumn<QString>("count");
    QTest::addColumn<bool>("best");
    QTest::addColumn<QString>("message");
    QTest::newRow("1") << "1" << true << "You solved the puzzle on your first attempt!";
    QTest::newRow("2") << "2" << true << "You solved the puzzle on your second attempt!";
    QTest::newRow("3") << "3" << true << "You solved the puzzle on your third attempt!";
    QTest::newRow("4") << "4" << false << "...but you required 4 attempts to solve the puzzle.";
    QTest::newRow("huge") << "123456789012345678901" << false
                          << "...but you required 123456789012345678901 attempts to solve the puzzle.";
    QTest::newRow("0 keeps the label") << "0" << true << "";
}

void RacewayRulesTest::verdict()
{
    QFETCH(QString, count);
    QFETCH(bool, best);
    QFETCH(QString, message);
    const dravik::Verdict v = raceway::verdictFor(count.toStdString());
    QCOMPARE(v.best, best);
    QCOMPARE(QString::fromStdString(v.message), message);
}

// No QApplication is built, since these rules need no window or event loop.
QTEST_APPLESS_MAIN(RacewayRulesTest)
#include "raceway_rules_test.moc"
