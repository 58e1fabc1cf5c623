/*
 * Keeps a language's name and code as notifying properties; each setter returns early on an equal
 * value, so the change signals fire for real changes only.
 */
#include "app/languageitem.h"

LanguageItem::LanguageItem(const QString &name, const QString &locale, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_locale(locale)
{}

LanguageItem::~LanguageItem() = default;

void LanguageItem::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    emit nameChanged();
}

void LanguageItem::setLocale(const QString &locale)
{
    if (m_locale == locale)
        return;
    m_locale = locale;
    emit localeChanged();
}
