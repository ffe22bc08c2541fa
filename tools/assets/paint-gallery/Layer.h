#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QStringList>

/// One line of a picture's description: a kind, and then numbers, colours, names and `option=value` in any order.
/// Asking for something that the line does not give throws.
class Layer
{
public:
    explicit Layer(const QString& line);

    const QString& Kind() const { return _kind; }
    const QList<double>& Numbers() const { return _numbers; }
    const QList<QColor>& Colors() const { return _colors; }
    const QStringList& Names() const { return _names; }

    double Number(qsizetype index) const;
    QPointF Point(qsizetype index) const { return {Number(index), Number(index + 1)}; }
    QColor Color(qsizetype index) const;
    double Option(const QString& name, double fallback = 0) const { return _options.value(name, fallback); }

private:
    QString _kind;
    QList<double> _numbers;
    QList<QColor> _colors;
    QStringList _names;
    QHash<QString, double> _options;
};
