#pragma once

#include "document/experimenttypes.h"

#include <QObject>
#include <QString>

class DataFile;

// Base of every parameter set of an experiment document. A set loads itself
// from a section of its owner's tree; `loaded` tells whether it holds the
// values of a document.
class ParamsBase : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loaded READ loaded WRITE setLoaded NOTIFY loadedChanged)
    Q_PROPERTY(int sex READ sex CONSTANT)
    Q_PROPERTY(int age READ age CONSTANT)

public:
    explicit ParamsBase(QObject *parent = nullptr);

    bool loaded() const { return m_loaded; }
    void setLoaded(bool loaded);

    // The owning document, null when the parent is not a DataFile.
    DataFile *owner() const { return m_owner; }

    // The subject's sex (0 a man) and age from the owner; 0 without owner.
    int sex() const;
    int age() const;

    // Loads the section at path (relative to the root tag) for the experiment
    // type just decided. The base only marks the set loaded, without signal.
    virtual void load(const QString &path, ExperimentTypes::Type type);

signals:
    void loadedChanged();

private:
    bool m_loaded = false;
    DataFile *m_owner = nullptr;
};
