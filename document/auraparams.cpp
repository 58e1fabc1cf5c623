/*
 * Loads three projections side by side and derives one box size that suits them all. The calling
 * thread clears the projections, starts a pool task for each, waits for all of them and then
 * adopts the sectors they made. The results count only together: one failed projection makes the
 * whole load fail.
 */
#include "document/auraparams.h"

#include "document/datafile.h"
#include "document/vdfnode.h"

#include <QFuture>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Twice the larger distance from the centre to an edge of the picture: the
// side of a box that holds the picture drawn centred on its ellipse.
int boxSide(int pictureSide, double centre)
{
    // For a side of 100 and a centre at 30 the larger distance is 70, so the box side is 140.
    const double distance = std::max(pictureSide - centre, centre);
    const qint64 side = 2 * qint64(std::trunc(distance));
    return int(std::min<qint64>(side, std::numeric_limits<int>::max()));
}

} // namespace

AuraParams::AuraParams(QObject *parent)
    : ParamsBase(parent)
    , m_left(new AuraParam(this))
    , m_front(new AuraParam(this))
    , m_right(new AuraParam(this))
{}

void AuraParams::load(const QString &path, ExperimentTypes::Type type)
{
    Q_UNUSED(type)
    const VDFNode *section = owner() ? owner()->node(path) : nullptr;
    if (!section) {
        setLoaded(false);
        return;
    }

    const VDFNode *leftNode = section->child(QStringLiteral("efieldl"));
    const VDFNode *frontNode = section->child(QStringLiteral("efieldf"));
    const VDFNode *rightNode = section->child(QStringLiteral("efieldr"));
    // The left projection alone decides this for all three.
    m_paletteSupported = leftNode && leftNode->item(QStringLiteral("picturebw"));

    AuraParam *const projections[] = {m_left, m_front, m_right};
    const VDFNode *const nodes[] = {leftNode, frontNode, rightNode};
    // Drops the sectors of an earlier load, to which the tasks would otherwise append.
    for (AuraParam *projection : projections)
        projection->clear();

    QFuture<bool> tasks[3];
    for (int i = 0; i < 3; ++i) {
        AuraParam *projection = projections[i];
        const VDFNode *node = nodes[i];
        tasks[i] = QtConcurrent::run(QThreadPool::globalInstance(),
                                     [projection, node]() { return projection->load(node); });
    }
    // The tasks hold bare pointers to the projections and nodes, so none may still be running when
    // this method goes on.
    for (QFuture<bool> &task : tasks)
        task.waitForFinished();

    // Done before the results are checked, because a failed load may have made sectors too.
    for (AuraParam *projection : projections)
        projection->adoptSectors();

    const bool complete = tasks[0].result() && tasks[1].result() && tasks[2].result();
    if (complete) {
        int width = 0;
        int height = 0;
        for (const AuraParam *projection : projections) {
            const QSize size = projection->image().size();
            width = std::max(width, boxSide(size.width(), projection->ellipse()->cx()));
            height = std::max(height, boxSide(size.height(), projection->ellipse()->cy()));
        }
        // A failed load does not get here and leaves the previous size in place.
        m_boundSize = QSize(width, height);
    }
    setLoaded(complete);
}

QSize AuraParams::expandedTo(const QSize &size) const
{
    return QSize(std::max(m_boundSize.width(), size.width()),
                 std::max(m_boundSize.height(), size.height()));
}
