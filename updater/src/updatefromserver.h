#pragma once

#include "version.h"

#include <string>

// Mode -cU: the update list of the server and its patches.
//
// The update list: line 1 the return code (1 records follow, 0 no updates,
// -1 an error explained by line 2); each record "<version>=<patch address>".
// A patch's signature lies at "<patch address>.<version>.sig": the RSA-SHA256
// signature (PKCS#1 v1.5) of serverPatchSignedData(version, archive), made
// with the key whose public half is the updater's verifying key.

// The signed text of a downloaded patch: it binds the archive to the version
// of its record, so that the list cannot relabel an old signed patch:
// "Skerrow update patch\nversion=<a.b.c.d>\nsha256=<64 lower-case hex digits>\n",
// followed by "base=<a.b.c.d>\n" when the archive names the release it was
// made from (patchMadeFrom), so that a patch signed with its base is refused
// where that base cannot be read.
std::string serverPatchSignedData(const Version &version, const std::string &archive);

// Where the signature of the patch of that version is fetched.
std::string serverPatchSignatureAddress(const std::string &patchAddress, const Version &version);

// The run of the mode. current: in, and out as the version reached when a
// patch replaced the updater (selfUpdate then set and the rest of the list
// left to the restarted updater). The records are applied in the order of
// their versions, whatever their order in the list (each patch is made
// against the release before it), skipping those at or below the installed
// version and repeats of one applied in the run.
bool updateFromServer(const std::string &addressTemplate, Version &current,
                      const std::string &homeFolder, const std::string &ownExecutable,
                      const std::string &publicKeyFile, bool &selfUpdate);

// Downloads, verifies and applies one patch. A patch that names the release
// it was made from (patchMadeFrom) is applied only onto that release, the
// installed one; otherwise it is refused and nothing changes.
bool applyServerPatch(const Version &version, const std::string &patchAddress,
                      const Version &installed, const std::string &homeFolder,
                      const std::string &ownExecutable, const std::string &publicKeyFile,
                      bool &selfUpdate);
