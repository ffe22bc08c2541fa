#include "engine/ui/LineBreaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace Engine
{
namespace
{

constexpr QChar NO_BREAK_SPACE(0x00A0);
constexpr QChar WORD_JOINER(0x2060);

bool HasDigit(QStringView word)
{
    return std::ranges::any_of(word, [](QChar character) { return character.isDigit(); });
}

bool IsHan(QStringView word)
{
    const QList<uint> points = word.toUcs4();
    return std::ranges::all_of(points, [](uint point) { return QChar::script(point) == QChar::Script_Han; });
}

bool BeginsHan(QStringView word)
{
    return !word.isEmpty() && word.front().script() == QChar::Script_Han;
}

bool EndsWord(QChar character)
{
    return character == ' ' || character == '\n';
}

QString BindNumbers(const QString& text)
{
    QString bound = text;
    for (qsizetype space = text.indexOf(' '); space >= 0; space = text.indexOf(' ', space + 1))
    {
        qsizetype start = space;
        while (start > 0 && !EndsWord(text[start - 1]))
            --start;
        qsizetype end = space + 1;
        while (end < text.size() && !EndsWord(text[end]))
            ++end;
        const QStringView before = QStringView(text).sliced(start, space - start);
        const QStringView after = QStringView(text).sliced(space + 1, end - space - 1);
        if (before.isEmpty() || after.isEmpty())
            continue;
        const bool beginsLine = start == 0 || text[start - 1] == '\n';
        // Chinese counts with a word after the number, which belongs to it.
        if (HasDigit(after) || (HasDigit(before) && (beginsLine || BeginsHan(after))))
            bound[space] = NO_BREAK_SPACE;
    }
    return bound;
}

/// The places between two words, as the dictionary of Chinese words finds them. Not thread-safe, so one to a thread.
icu::BreakIterator* ChineseWords()
{
    thread_local const std::unique_ptr<icu::BreakIterator> words = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return words.get();
}

QString BindChineseWords(const QString& text)
{
    icu::BreakIterator* words = ChineseWords();
    if (!words || !std::ranges::any_of(text, [](QChar character) { return character.script() == QChar::Script_Han; }))
        return text;

    const icu::UnicodeString units(false, reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    words->setText(units);
    QString bound;
    bound.reserve(text.size() * 2);
    QStringView previous;
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next())
    {
        const QStringView word = QStringView(text).sliced(start, end - start);
        // A number stays beside what it touches: a word, a sign or another number.
        if (!previous.isEmpty() && (HasDigit(previous) || HasDigit(word)) && !previous.back().isSpace() &&
            !word.front().isSpace())
            bound += WORD_JOINER;
        const bool han = IsHan(word);
        for (qsizetype i = 0; i < word.size(); ++i)
        {
            if (han && i > 0 && !word[i].isLowSurrogate())
                bound += WORD_JOINER;
            bound += word[i];
        }
        previous = word;
    }
    return bound;
}

}

QString KeepTogether(const QString& text)
{
    return BindChineseWords(BindNumbers(text));
}

QString AsRead(QString text)
{
    return text.replace(NO_BREAK_SPACE, ' ').remove(WORD_JOINER);
}

}
