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
constexpr qsizetype LONGEST_UNKNOWN_WORD = 3;

bool HasDigit(QStringView word)
{
    return std::ranges::any_of(word, [](QChar character) { return character.isDigit(); });
}

/// Such as the "!" or the "%" that French sets apart, or a quotation mark.
bool IsSign(QStringView word)
{
    return !std::ranges::any_of(word, [](QChar character) { return character.isLetterOrNumber(); });
}

/// A sign that opens, such as "«", belongs to the word after it; any other to the word before it.
bool Opens(QStringView sign)
{
    const QChar::Category category = sign.back().category();
    return category == QChar::Punctuation_Open || category == QChar::Punctuation_InitialQuote ||
           sign.back() == QChar(0x00BF) || sign.back() == QChar(0x00A1);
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

QString BindSpaces(const QString& text)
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
        if (HasDigit(after) || (HasDigit(before) && (beginsLine || BeginsHan(after))) ||
            (IsSign(before) && Opens(before)) || (IsSign(after) && !Opens(after)))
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
    // The dictionary gives a word that it does not know as single characters: a few of them in a row stay together.
    qsizetype run = 0;
    for (int32_t start = words->first(), end = words->next(); end != icu::BreakIterator::DONE;
         start = end, end = words->next())
    {
        const QStringView word = QStringView(text).sliced(start, end - start);
        // A number stays beside what it touches: a word, a sign or another number.
        if (!previous.isEmpty() && (HasDigit(previous) || HasDigit(word)) && !previous.back().isSpace() &&
            !word.front().isSpace())
            bound += WORD_JOINER;
        const bool han = IsHan(word);
        const bool single = han && word.toUcs4().size() == 1;
        run = single && IsHan(previous) && previous.toUcs4().size() == 1 && run < LONGEST_UNKNOWN_WORD ? run + 1
              : single                                                                                 ? 1
                                                                                                       : 0;
        if (run > 1)
            bound += WORD_JOINER;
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
    return BindChineseWords(BindSpaces(text));
}

QString AsRead(QString text)
{
    return text.replace(NO_BREAK_SPACE, ' ').remove(WORD_JOINER);
}

}
