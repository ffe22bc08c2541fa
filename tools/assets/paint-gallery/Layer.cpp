/*
 * Sorts the words of a line by their form alone, so a value's index counts only words of its own
 * sort and colours may stand between numbers.
 */
#include "Layer.h"

#include <stdexcept>

Layer::Layer(const QString& line)
{
    QStringList words = line.split(' ', Qt::SkipEmptyParts);
    _kind = words.takeFirst();
    for (const QString& word : words)
    {
        bool isNumber = false;
        // Takes what follows the last `=`, or the whole word without one: `snow=0.3` becomes an
        // option, `0.3` a number.
        const double number = word.section('=', -1).toDouble(&isNumber);
        if (isNumber && word.contains('='))
            _options.insert(word.section('=', 0, 0), number);
        else if (isNumber)
            _numbers.append(number);
        else if (QColor::isValidColorName(word) && word.startsWith('#'))
            _colors.append(QColor(word));
        else
            _names.append(word);
    }
}

double Layer::Number(qsizetype index) const
{
    if (index >= _numbers.size())
        throw std::runtime_error("too few numbers");
    return _numbers[index];
}

QColor Layer::Color(qsizetype index) const
{
    if (index >= _colors.size())
        throw std::runtime_error("too few colours");
    return _colors[index];
}
