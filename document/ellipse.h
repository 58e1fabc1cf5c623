#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>

// The fitted finger ellipse as an observable value: centre (cx, cy), the
// semi-axes axisA and axisB in image pixels and the rotation theta in radians.
// A point (u, v) of the ellipse's own frame lies at the image pixel
// (cx + u cos theta - v sin theta, cy + u sin theta + v cos theta). Values are
// stored as given, never checked or normalised.
class Ellipse : public QObject
{
    Q_OBJECT
    Q_PROPERTY(double cx READ cx WRITE setCx NOTIFY cxChanged)
    Q_PROPERTY(double cy READ cy WRITE setCy NOTIFY cyChanged)
    Q_PROPERTY(double axisA READ axisA WRITE setAxisA NOTIFY axisAChanged)
    Q_PROPERTY(double axisB READ axisB WRITE setAxisB NOTIFY axisBChanged)
    Q_PROPERTY(double theta READ theta WRITE setTheta NOTIFY thetaChanged)

public:
    explicit Ellipse(QObject *parent = nullptr);

    double cx() const { return m_cx; }
    double cy() const { return m_cy; }
    double axisA() const { return m_axisA; }
    double axisB() const { return m_axisB; }
    double theta() const { return m_theta; }

    // Each setter stores and signals only a value that differs by more than a
    // relative 1e-12 from the stored one.
    void setCx(double value);
    void setCy(double value);
    void setAxisA(double value);
    void setAxisB(double value);
    void setTheta(double value);

    Q_INVOKABLE void reset();
    // Copies the five values of another ellipse; nothing happens without one.
    Q_INVOKABLE void assign(const Ellipse *ellipse);
    Q_INVOKABLE void set(double cx, double cy, double axisA, double axisB, double theta);
    Q_INVOKABLE bool isNull() const;
    Q_INVOKABLE bool notIn(int w, int h) const;
    Q_INVOKABLE double radius() const;
    // Text form: the five values with six decimals joined by the splitter.
    Q_INVOKABLE QString toString(const QString &splitter) const;
    Q_INVOKABLE QString toString() const;
    // Reads the text form; anything but exactly five non-empty pieces changes
    // nothing, an unreadable piece gives 0.
    Q_INVOKABLE void fromString(const QString &string, const QString &splitter);
    Q_INVOKABLE void fromString(const QString &string);

    // Whether two doubles count as equal for the change signals of the
    // measurement objects: |a - b| * 1e12 <= min(|a|, |b|).
    static bool valuesEqual(double a, double b);

signals:
    void cxChanged();
    void cyChanged();
    void axisAChanged();
    void axisBChanged();
    void thetaChanged();

private:
    double m_cx = 0.0;
    double m_cy = 0.0;
    double m_axisA = 0.0;
    double m_axisB = 0.0;
    double m_theta = 0.0;
};

Q_DECLARE_METATYPE(Ellipse *)
Q_DECLARE_METATYPE(const Ellipse *)
