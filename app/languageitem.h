#pragma once

#include <QObject>
#include <QString>

// One language the user interface can be shown in: its display name and its
// code (for example "English" and "en").
class LanguageItem : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(QString locale READ locale WRITE setLocale NOTIFY localeChanged)

public:
    LanguageItem(const QString &name, const QString &locale, QObject *parent = nullptr);
    ~LanguageItem() override;

    QString name() const { return m_name; }
    QString locale() const { return m_locale; }

    void setName(const QString &name);
    void setLocale(const QString &locale);

signals:
    void nameChanged();
    void localeChanged();

private:
    QString m_name;
    QString m_locale;
};
