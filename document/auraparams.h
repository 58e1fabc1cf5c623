#pragma once

#include "document/auraparam.h"
#include "document/paramsbase.h"

#include <QSize>

// The energy field of an experiment: its three projections left, front and
// right, the size of a box that holds all three pictures centred on their
// ellipses, and whether the document carries the black-and-white pictures.
// The projections load in parallel on the global thread pool; the load
// returns when all three are complete.
class AuraParams : public ParamsBase
{
    Q_OBJECT
    Q_PROPERTY(AuraParam *left READ left CONSTANT)
    Q_PROPERTY(AuraParam *front READ front CONSTANT)
    Q_PROPERTY(AuraParam *right READ right CONSTANT)
    Q_PROPERTY(QSize boundSize READ boundSize CONSTANT)
    Q_PROPERTY(bool paletteSupported READ paletteSupported CONSTANT)

public:
    explicit AuraParams(QObject *parent = nullptr);

    // Loads the projections from the children "efieldl", "efieldf" and
    // "efieldr" of the section at path. Without that section only `loaded`
    // goes false. The type is not used.
    void load(const QString &path, ExperimentTypes::Type type) override;

    // The larger width and the larger height of boundSize and size.
    Q_INVOKABLE QSize expandedTo(const QSize &size) const;

    AuraParam *left() const { return m_left; }
    AuraParam *front() const { return m_front; }
    AuraParam *right() const { return m_right; }
    QSize boundSize() const { return m_boundSize; }
    bool paletteSupported() const { return m_paletteSupported; }

private:
    AuraParam *m_left;
    AuraParam *m_front;
    AuraParam *m_right;
    QSize m_boundSize{-1, -1};
    bool m_paletteSupported = false;
};
