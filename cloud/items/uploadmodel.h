#pragma once

#include "cloud/items/baselistmodel.h"
#include "cloud/items/uploaditem.h"

#include <QIcon>

// The offline experiment files ("off_*.vdf" in the experiment cache folder),
// one row per document that loads, oldest first, with the upload status of
// each. It never talks to the service; the upload page drives the statuses.
class UploadModel : public BaseListModel
{
    Q_OBJECT

public:
    explicit UploadModel(QObject *parent = nullptr);
    ~UploadModel() override;

    void setUploadedIcon(const QIcon &icon) { m_uploadedIcon = icon; }
    void setUploadingIcon(const QIcon &icon) { m_uploadingIcon = icon; }
    void setErrorIcon(const QIcon &icon) { m_errorIcon = icon; }

    // Rebuilds all rows from the folder.
    Q_INVOKABLE void reload();
    Q_INVOKABLE bool isAnyUploadsCanBe() const { return uploadableCount() > 0; }

    void setStatus(int row, UploadItem::Status status, const QString &text);
    bool isOfflineEdit(int row);
    QString path(int row);
    UploadItem::Status status(int row);
    // The first row whose path is path; -1 when none.
    int rowOfPath(const QString &path) const;
    int pendingCount() const;
    int firstPendingRow() const;
    int uploadableCount() const;
    // Rows that failed become waiting again (their error text stays).
    void resetErrors();

    int statusTextRole() const { return m_statusTextRole; }

protected:
    QSharedPointer<BaseItem> createItem() const override;
    QVariant roleData(const QSharedPointer<BaseItem> &item, int role) const override;
    QVariant decorationData(int row, int column) const override;

private:
    int countOf(bool (*test)(UploadItem::Status)) const;

    int m_statusTextRole = 0;
    QIcon m_uploadedIcon;
    QIcon m_uploadingIcon;
    QIcon m_errorIcon;
};
