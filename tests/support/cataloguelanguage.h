#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace TestSupport {

// One of the program's catalogues ("de", "ar", ...), installed for the
// lifetime of the object and removed again when it ends. English ("en", or
// no code) is the texts' own language: nothing is installed for it, and it
// counts as installed.
class CatalogueLanguage
{
public:
    explicit CatalogueLanguage(const QString &code)
        : m_source(code.isEmpty() || code == QLatin1String("en"))
    {
        m_installed = !m_source
                      && m_translator.load(QStringLiteral(":/lang/velmora_%1.qm").arg(code))
                      && QCoreApplication::installTranslator(&m_translator);
    }
    ~CatalogueLanguage()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    CatalogueLanguage(const CatalogueLanguage &) = delete;
    CatalogueLanguage &operator=(const CatalogueLanguage &) = delete;

    bool isInstalled() const { return m_source || m_installed; }

private:
    QTranslator m_translator;
    bool m_source = false;
    bool m_installed = false;
};

} // namespace TestSupport
