/*
 * Lists the offline documents of the experiment cache and tracks the upload state of each. reload
 * turns the files into rows; afterwards a row is found by its path or as the first pending one,
 * and setStatus records how its upload goes. The counts are worked out from the rows on each call,
 * so there is no counter to keep in step. Statuses live in the rows alone, and a reload starts
 * them all as not uploaded.
 */
#include "cloud/items/uploadmodel.h"

#include "app/filehelpers.h"
#include "app/iconsource.h"
#include "cloud/contentsourcemanager.h"
#include "cloud/downloadsource.h"
#include "document/datafile.h"

namespace {

// Gives null for a null item or one of another class, which the callers test for. The raw pointer
// owns nothing and is valid only while the list or a shared pointer holds the item.
UploadItem *uploadItem(const QSharedPointer<BaseItem> &item)
{
    return qobject_cast<UploadItem *>(item.data());
}

bool isPending(UploadItem::Status status)
{
    return status == UploadItem::NOT_UPLOADED;
}

// Unlike isPending this includes failed rows: with one waiting and one failed row, pendingCount is
// 1 and uploadableCount is 2.
bool isUploadable(UploadItem::Status status)
{
    return status == UploadItem::NOT_UPLOADED || status == UploadItem::ERROR_UPLOAD;
}

} // namespace

UploadModel::UploadModel(QObject *parent)
    : BaseListModel(parent)
{
    addRoleName(m_statusTextRole, QByteArrayLiteral("statustext"));
    appendColumn("name", tr("Name"));
    appendColumn("statustext", tr("Status"));
}

UploadModel::~UploadModel() = default;

void UploadModel::reload()
{
    // Cleared before the source is looked up, so without a source the list ends up empty.
    clearItems();
    DownloadSource *source = ContentSourceManager::instance()->getDownloadSource(
            ContentSourceManager::EXP_DOWNLOAD_SOURCE);
    if (!source)
        return;
    // QDir::Time alone sorts newest first; Reversed turns that round.
    const QList<QFileInfo> files = fileInfoList(source->cacheDir(), {QStringLiteral("off_*.vdf")},
                                                QString(), QDir::Time | QDir::Reversed);
    int id = 0;
    for (const QFileInfo &file : files) {
        DataFile document;
        // A file that does not load takes no id, so the ids run from 0 without gaps. They are
        // handed out anew on each reload, so the path is what identifies a document across
        // reloads.
        if (!document.load(file.absoluteFilePath()))
            continue;
        auto item = QSharedPointer<UploadItem>::create();
        item->setId(id++);
        // Both values go into one arg call, so a "%1" inside the user name is not replaced.
        // Trimming removes the blank left behind by an empty user name.
        item->setName(QStringLiteral("%1 %2")
                              .arg(document.created().toLocalTime().toString(
                                           QStringLiteral("yyyy-MM-dd hh:mm:ss")),
                                   document.userName())
                              .trimmed());
        item->setType(document.expType());
        item->setPath(file.absoluteFilePath());
        item->setChipId(document.chipId());
        item->setStatus(UploadItem::NOT_UPLOADED);
        const ExperimentTypes::Type type = document.expType();
        item->setIsOfflineEdit(type == ExperimentTypes::FULL_SCAN
                               || type == ExperimentTypes::STRESSTEST_SCAN
                               || type == ExperimentTypes::ONEFINGER_SCAN);
        appendItem(item);
    }
}

void UploadModel::setStatus(int row, UploadItem::Status status, const QString &text)
{
    // Held in a local shared pointer, which keeps the item alive through editItem.
    const QSharedPointer<BaseItem> item = getItemByRow(row);
    UploadItem *upload = uploadItem(item);
    if (!upload)
        return;
    upload->setStatus(status);
    // Stored whatever the status is, so the text of an earlier failure is replaced too.
    upload->setErrorCode(text);
    editItem(item);
}

bool UploadModel::isOfflineEdit(int row)
{
    UploadItem *upload = uploadItem(getItemByRow(row));
    return upload && upload->isofflineedit();
}

QString UploadModel::path(int row)
{
    UploadItem *upload = uploadItem(getItemByRow(row));
    return upload ? upload->path() : QString();
}

UploadItem::Status UploadModel::status(int row)
{
    UploadItem *upload = uploadItem(getItemByRow(row));
    // A row that does not exist reads the same as a waiting one, so the result does not prove that
    // the row is there.
    return upload ? upload->status() : UploadItem::NOT_UPLOADED;
}

int UploadModel::rowOfPath(const QString &path) const
{
    for (int row = 0; row < m_itemList.size(); ++row) {
        UploadItem *upload = uploadItem(m_itemList.at(row));
        // An exact text comparison, so the path must be spelt as reload stored it, in absolute
        // form.
        if (upload && upload->path() == path)
            return row;
    }
    return -1;
}

int UploadModel::countOf(bool (*test)(UploadItem::Status)) const
{
    int count = 0;
    for (const QSharedPointer<BaseItem> &item : m_itemList) {
        UploadItem *upload = uploadItem(item);
        if (upload && test(upload->status()))
            ++count;
    }
    return count;
}

int UploadModel::pendingCount() const
{
    return countOf(isPending);
}

int UploadModel::uploadableCount() const
{
    return countOf(isUploadable);
}

int UploadModel::firstPendingRow() const
{
    for (int row = 0; row < m_itemList.size(); ++row) {
        UploadItem *upload = uploadItem(m_itemList.at(row));
        // The same condition as isPending, so -1 is returned exactly when pendingCount is 0.
        if (upload && upload->status() == UploadItem::NOT_UPLOADED)
            return row;
    }
    return -1;
}

void UploadModel::resetErrors()
{
    // qAsConst keeps the loop from detaching the implicitly shared list.
    for (const QSharedPointer<BaseItem> &item : qAsConst(m_itemList)) {
        UploadItem *upload = uploadItem(item);
        if (upload && upload->status() == UploadItem::ERROR_UPLOAD) {
            // From here on firstPendingRow finds the row again, so it can be tried once more.
            upload->setStatus(UploadItem::NOT_UPLOADED);
            editItem(item);
        }
    }
}

QSharedPointer<BaseItem> UploadModel::createItem() const
{
    return QSharedPointer<UploadItem>::create();
}

QVariant UploadModel::roleData(const QSharedPointer<BaseItem> &item, int role) const
{
    UploadItem *upload = uploadItem(item);
    if (role == m_statusTextRole && upload) {
        switch (upload->status()) {
        case UploadItem::NOT_UPLOADED:
            return tr("Not uploaded");
        case UploadItem::UPLOADED:
            return tr("Uploaded");
        case UploadItem::UPLOADING:
            return tr("Uploading...");
        case UploadItem::ERROR_UPLOAD:
            // A failed row shows its own error text in place of a fixed word.
            return upload->errorcode();
        }
    }
    return BaseListModel::roleData(item, role);
}

QVariant UploadModel::decorationData(int row, int column) const
{
    if (row < 0 || row >= m_itemList.size())
        return QVariant();
    UploadItem *upload = uploadItem(m_itemList.at(row));
    if (!upload)
        return QVariant();
    // Columns 0 and 1 are the name and the status, in the order in which the constructor appends
    // them.
    if (column == 0)
        return IconSource::instance()->icon(upload->type());
    if (column == 1) {
        switch (upload->status()) {
        case UploadItem::UPLOADED:
            return m_uploadedIcon;
        case UploadItem::UPLOADING:
            return m_uploadingIcon;
        case UploadItem::ERROR_UPLOAD:
            return m_errorIcon;
        // A waiting row has no status icon.
        default:
            return QVariant();
        }
    }
    return QVariant();
}
