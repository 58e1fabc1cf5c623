#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One step of a patch as its journal keeps it: what stood at path was moved
// to saved (taken back, it returns), or, without saved, path was made by the
// patch (taken back, it goes, when it is still the patch's own: the file
// system's number of what the patch made is kept with the step), or, with an
// old mode, the access bits of what stands at path (of that number) were
// changed (taken back, they are the old ones again).
struct PatchStep
{
    std::string path;
    std::string saved;
    std::uint64_t identity = 0; // 0: not known (a journal of an earlier updater)
    bool undone = false;        // taken back already
    int oldMode = -1;           // a change of mode: the bits before it

    bool changesMode() const { return oldMode >= 0; }
};

// The patch's own folder inside the installation. The extracted entries wait
// there until every one of them is good; what the patch replaces or removes
// on its way in is moved there, so that a patch that cannot be put in place
// puts the installation back as it was. Every step is written to the
// folder's journal, and flushed, before it is taken, and every step taken
// back is written there after it; a closing record ends the journal when the
// patch is in place or wholly taken back. An updater that is stopped half-way
// (killed, or the power gone), also while it takes a patch back, leaves a
// journal without it, and the next start takes back what is left
// (recoverInterrupted); taking back twice does no harm. A record that cannot
// be written whole (a full disk) is cut off again before anything else is
// written. The journal is held under an exclusive lock for the whole apply
// and its take-back, so that a second updater leaves a patch alone that the
// first is still placing. A take-back reaches every place from the
// installation's folder, part by part, without following a link: a step
// whose way passes a link now is not taken back this time, and the journal
// stays for the next start. Every path in the journal is spelled from the
// installation's canonical folder, the work folder's among them.
class PatchWork
{
public:
    // home: the installation folder, with a trailing separator.
    explicit PatchWork(const std::string &home);
    // Left without finish(), as when a failure escapes, the patch is taken back.
    ~PatchWork();
    PatchWork(const PatchWork &) = delete;
    PatchWork &operator=(const PatchWork &) = delete;

    // The folder, with a trailing separator.
    const std::string &folder() const { return m_folder; }

    // Moves what stands at path into the work folder; taken back, it returns.
    // False when path lies on another file system than the work folder.
    bool moveAside(const std::string &path);
    // Keeps what stands at path also under saved (a second link where the
    // file system has them, so that path is never missing, else a rename);
    // taken back, saved returns to path.
    void keepAside(const std::string &path, const std::string &saved);
    // Puts the extracted file staged (in the work folder) at target, which
    // is free or has been moved aside; taken back, it goes.
    void placeFile(const std::string &staged, const std::string &target);
    // Makes the folder path, which is not there; taken back, it goes.
    void makeFolder(const std::string &path);
    // Renames from to to, which is free (moved aside first when it was
    // not); taken back, it returns to from.
    void moveTo(const std::string &from, const std::string &to);
    // Sets the access bits of what stands at path (a link followed);
    // taken back, the old bits return.
    void setMode(const std::string &path, unsigned mode);

    // Undoes every step, the last first; a step that fails is reported and
    // the others are still undone. When one failed, or the journal cannot be
    // flushed and closed, the folder and its unfinished journal stay for the
    // next start. True when the installation is as it was.
    bool takeBack();
    // The patch is in place: what was moved aside goes with the folder.
    // False when it cannot be flushed to the disk and its journal closed;
    // the steps are kept then, for takeBack().
    bool finish();

    // Takes back every patch of the home folder whose apply, or take-back,
    // was cut short, unless another updater holds its journal; removes the
    // work folders of finished patches. A journal that cannot be read, or
    // that names a place outside the installation, is set aside before any
    // of its steps is undone, with one error, and not read again. Failures
    // are reported.
    // True when no work folder of a patch is left (nothing that a later
    // take-back needs).
    static bool recoverInterrupted(const std::string &homeFolder);
    // Removes the work folders that the home still holds once a later
    // patch is in place (unless another updater holds their journal): what
    // they would take back is of the release before it. Each is said.
    static void dropLeftWork(const std::string &homeFolder);
    // Whether the folder holds the work folder of a patch (unfinished, or
    // being applied or taken back): what its journal names is still needed.
    static bool holdsWork(const std::string &folder);

private:
    void record(const PatchStep &step);
    void append(const std::string &text);
    void closeJournal();
    void removeFolder();

    std::string m_home;  // canonical, with a trailing separator
    std::string m_given; // as the caller named it, with a trailing separator
    std::string m_folder;
    int m_homeFd = -1;
    int m_journal = -1;
    int m_madeFolders = 0;
    std::vector<PatchStep> m_steps;
};
