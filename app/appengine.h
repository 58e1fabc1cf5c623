#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class LanguageItem;
class QCommandLineParser;
class QTranslator;

// The one process-wide object that starts the program's services and ends
// them again. Its constructor writes the start lines of the log, reads the
// command line, loads the settings, switches the network layer to the system
// proxy, starts the cloud content cache, loads the translations with the
// start language and measures the data folder's volume; its destructor writes the exit line and
// releases the process-wide services in their fixed order.
//
// Only AppEngineWidgets (the widget layer) is ever created, through
// AppEngineWidgets::instance().
class AppEngine : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariant languages READ languages CONSTANT)
    Q_PROPERTY(int currentLanguageIndex READ currentLanguageIndex WRITE setCurrentLangIndex NOTIFY
                       currentLangIndexChanged)
    Q_PROPERTY(QString currentLanguage READ currentLanguage NOTIFY currentLangIndexChanged)
    Q_PROPERTY(
            QString currentLanguageLocale READ currentLanguageLocale NOTIFY currentLangIndexChanged)
    Q_PROPERTY(bool rtl READ rtl NOTIFY currentLangIndexChanged)
    Q_PROPERTY(bool isDebug READ isDebug CONSTANT)
    Q_PROPERTY(bool isDesktop READ isDesktop CONSTANT)
    Q_PROPERTY(bool isTablet READ isTablet CONSTANT)
    Q_PROPERTY(bool isNoFreeDiskSpace READ isNoFreeDiskSpace CONSTANT)
    Q_PROPERTY(qlonglong freeDiskSpace READ freeDiskSpace CONSTANT)
    Q_PROPERTY(qlonglong totalDiskSpace READ totalDiskSpace CONSTANT)
    Q_PROPERTY(QString vmDeviceName READ vmDeviceName CONSTANT)
    Q_PROPERTY(int startYear READ startYear CONSTANT)
    Q_PROPERTY(QString remoteHostUrlAccountsAjax READ remoteHostUrlAccountsAjax CONSTANT)

public:
    ~AppEngine() override;

    // The volume counts as full at this many free bytes or fewer (100 MiB - 1).
    static constexpr qint64 LowDiskSpaceLimit = 104857599;
    static bool isLowDiskSpace(qint64 freeBytes) { return freeBytes <= LowDiskSpaceLimit; }

    // The language code looked for when no language is stored: the locale
    // name ("de_DE") in lower case, cut before its first "_" ("de").
    static QString languageCodeOfLocaleName(const QString &localeName);

    // The program's command-line options, for the engine and for main, which
    // answers help and version before anything else starts.
    static void addCommandLineOptions(QCommandLineParser &parser);
    // Whether the arguments (the program first) ask for help or the version.
    static bool asksForHelpOrVersion(const QStringList &arguments);
    // What the program sets before its application object exists: its names,
    // the high-DPI scaling, and windows drawn in software only.
    static void setApplicationAttributes();

    QVariant languages() const;
    int currentLanguageIndex() const { return m_currentLangIndex; }
    QString currentLanguage() const;
    QString currentLanguageLocale() const;
    bool rtl() const;
    QList<LanguageItem *> languageItems() const { return m_languageItems; }

    bool isDebug() const { return m_debug; }
    bool isDesktop() const { return true; }
    bool isTablet() const { return false; }
    bool isNoFreeDiskSpace() const { return m_noFreeDiskSpace; }
    qlonglong freeDiskSpace() const { return m_freeDiskSpace; }
    qlonglong totalDiskSpace() const { return m_totalDiskSpace; }
    QString vmDeviceName() const;
    int startYear() const { return m_startYear; }
    QString remoteHostUrlAccountsAjax() const;

    Q_INVOKABLE QString capitalize(const QString &str) const;
    Q_INVOKABLE QStringList getDaysList(bool withempty) const;
    Q_INVOKABLE QString getMonthShortName(int month) const;
    Q_INVOKABLE int getWeekNumber(const QDate &date) const;
    Q_INVOKABLE QStringList getMonthList(bool withempty) const;
    Q_INVOKABLE QStringList getYearList(bool withempty) const;
    Q_INVOKABLE int daysInMonth(int year, int month) const;
    Q_INVOKABLE int currentTimeStamp() const;

public slots:
    // Selects the language at that index: installs its translator, stores its
    // code under "lang/sellang", rebuilds the translated lists and emits
    // currentLangIndexChanged. An index that is current or outside the list
    // is ignored.
    void setCurrentLangIndex(int value);

signals:
    void currentLangIndexChanged();

protected:
    // `arguments` is the command line, the program path first.
    explicit AppEngine(const QStringList &arguments, QObject *parent = nullptr);

private:
    void readCommandLine(const QStringList &arguments);
    void loadLanguages();
    void measureDiskSpace();

    QList<QTranslator *> m_translators;
    // The toolkit's own texts (file dialogs, context menus) in the selected
    // language, where the system carries a catalogue for it.
    QTranslator *m_toolkitTranslator = nullptr;
    int m_currentLangIndex = 0;
    QList<LanguageItem *> m_languageItems;
    bool m_debug = false;
    bool m_noFreeDiskSpace = false;
    int m_startYear = 0;
    qint64 m_freeDiskSpace = 0;
    qint64 m_totalDiskSpace = 0;
};
