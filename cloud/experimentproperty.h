#pragma once

#include <QObject>
#include <QString>

// One parameter followed by the tracker: a title for display and the path that
// names the parameter in the service's experiment document.
class ExperimentProperty : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY pathChanged)

public:
    explicit ExperimentProperty(QObject *parent = nullptr);

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    // For example "//*/params/common/Energy".
    QString path() const { return m_path; }
    void setPath(const QString &path);

signals:
    void titleChanged();
    void pathChanged();

private:
    QString m_title;
    QString m_path;
};
