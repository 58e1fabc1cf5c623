/*
 * Holds three numbers for one chakra and exposes them to QML as writable properties with change
 * signals. Each number is paired with a read-only caption, so a view can take label and value from
 * the same object. Whoever owns the object fills it through the setters.
 */
#pragma once

#include <QObject>
#include <QString>

// The measured values of one chakra in an experiment: energy, asymmetry and
// alignment, each with its caption in the current language.
class ChakraParam : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueDescription READ valueDescription CONSTANT)
    Q_PROPERTY(double asymmetry READ asymmetry WRITE setAsymmetry NOTIFY asymmetryChanged)
    Q_PROPERTY(QString asymmetryDescription READ asymmetryDescription CONSTANT)
    Q_PROPERTY(double align READ align WRITE setAlign NOTIFY alignChanged)
    Q_PROPERTY(QString alignDescription READ alignDescription CONSTANT)

public:
    explicit ChakraParam(QObject *parent = nullptr);

    double value() const { return m_value; }
    double asymmetry() const { return m_asymmetry; }
    double align() const { return m_align; }

    QString valueDescription() const;
    QString asymmetryDescription() const;
    QString alignDescription() const;

public slots:
    void setValue(double value);
    void setAsymmetry(double asymmetry);
    void setAlign(double align);

signals:
    void valueChanged();
    void asymmetryChanged();
    void alignChanged();

private:
    // All three read 0.0 until a setter runs, so a zero alone does not show whether a measurement
    // was loaded.
    double m_value = 0.0;
    double m_asymmetry = 0.0;
    double m_align = 0.0;
};
