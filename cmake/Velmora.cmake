# Build helpers shared by every folder of the tree.

# ccache, when the machine has it. Precompiled headers need the sloppiness below.
function(velmora_use_ccache)
  find_program(CCACHE_PROGRAM ccache)
  if(CCACHE_PROGRAM)
    set(launcher ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        ${CCACHE_PROGRAM})
    set(CMAKE_C_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${launcher} PARENT_SCOPE)
    message(STATUS "Using ccache: ${CCACHE_PROGRAM}")
  endif()
endfunction()

# mold, or else lld, links in a fraction of the time of the default linker.
function(velmora_use_fast_linker)
  include(CheckLinkerFlag)
  foreach(linker mold lld)
    find_program(VELMORA_LINKER_${linker} NAMES ld.${linker} ${linker})
    if(VELMORA_LINKER_${linker})
      check_linker_flag(CXX -fuse-ld=${linker} VELMORA_HAS_LINKER_${linker})
      if(VELMORA_HAS_LINKER_${linker})
        add_link_options(-fuse-ld=${linker})
        message(STATUS "Linking with ${linker}")
        return()
      endif()
    endif()
  endforeach()
endfunction()

# Debug builds carry line tables and function names (-g1): enough for
# backtraces and for the sanitizers' reports, and much faster to compile and
# link than full debug information, which VELMORA_FULL_DEBUG_INFO brings back
# for stepping through code in a debugger.
option(VELMORA_FULL_DEBUG_INFO "Full debug information in debug builds" OFF)
function(velmora_set_debug_info)
  if(NOT VELMORA_FULL_DEBUG_INFO)
    add_compile_options($<$<CONFIG:Debug>:-g1>)
  endif()
endfunction()

# The Qt headers nearly every source includes. Whole modules (<QtCore/QtCore>
# and the like) make a precompiled header so large that loading it costs more
# than it saves, so the list names single classes.
set(VELMORA_PCH_HEADERS
  <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QList>
  <QtCore/QVector> <QtCore/QMap> <QtCore/QHash> <QtCore/QVariant>
  <QtCore/QDebug> <QtCore/QFile> <QtCore/QDir> <QtCore/QDateTime>
  <QtCore/QTimer> <QtCore/QJsonObject> <QtCore/QJsonArray>
  <QtCore/QJsonDocument> <QtCore/QSharedPointer> <QtCore/QPointer>
  <QtCore/QMutex> <QtGui/QImage> <QtGui/QPainter> <QtGui/QPixmap>
  <QtGui/QColor> <QtWidgets/QWidget> <QtWidgets/QDialog> <QtWidgets/QLabel>
  <QtWidgets/QPushButton> <QtWidgets/QBoxLayout> <QtWidgets/QAbstractItemView>)

# Precompiled Qt headers, off by default: measured on the build machines, a
# compiler that loads the precompiled header in several jobs at once is slower
# than one that parses the Qt headers it needs (the header is over 100 MB with
# debug information and its loading does not run in parallel well).
option(VELMORA_PCH "Precompile the common Qt headers" OFF)

# Precompiled Qt headers for a target, when VELMORA_PCH is on.
function(velmora_precompile_qt target)
  if(VELMORA_PCH)
    target_precompile_headers(${target} PRIVATE ${VELMORA_PCH_HEADERS} ${ARGN})
  endif()
endfunction()

# Adds every source, form and resource file of the calling folder to the
# velmora library (main.cpp stays out: it belongs to the executable).
function(velmora_add_folder_sources)
  file(GLOB sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/*.ui ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(velmora PRIVATE ${sources})
  set(forms ${sources})
  list(FILTER forms INCLUDE REGEX "\\.ui$")
  set_property(GLOBAL APPEND PROPERTY VELMORA_FORMS ${forms})
  # The folder's sources are compiled as one unit (VELMORA_UNITY): the Qt
  # headers are parsed once per folder, and two files of a folder that give
  # one name two meanings fail to compile at once, whatever files are added.
  file(RELATIVE_PATH group ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  set_source_files_properties(${sources} TARGET_DIRECTORY velmora
    PROPERTIES UNITY_GROUP ${group})
endfunction()

# The library's forms: uic turns each .ui file into its ui_<name>.h in one
# folder, velmora_forms/ of the build, as a build rule of its own, so that
# Ninja knows who writes each header and one build after a form's change
# compiles everything that includes it. (AUTOUIC declares the headers at other
# paths than it writes them, so a form's change took two builds to arrive.)
# The folder is on the library's public include path: the tests reach the
# windows' widgets through the same headers. Called once the folders are added.
function(velmora_compile_forms)
  get_property(forms GLOBAL PROPERTY VELMORA_FORMS)
  set(folder ${CMAKE_BINARY_DIR}/velmora_forms)
  set(headers)
  foreach(form IN LISTS forms)
    get_filename_component(name ${form} NAME_WE)
    set(header ${folder}/ui_${name}.h)
    if(header IN_LIST headers)
      message(FATAL_ERROR "Two forms are named ${name}.ui: their headers would be one")
    endif()
    file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${form})
    add_custom_command(OUTPUT ${header}
      COMMAND Qt5::uic -o ${header} ${form}
      DEPENDS ${form} Qt5::uic
      COMMENT "Compiling form ${shown}"
      VERBATIM)
    list(APPEND headers ${header})
  endforeach()
  target_sources(velmora PRIVATE ${headers})
  target_include_directories(velmora PUBLIC $<BUILD_INTERFACE:${folder}>)
  # Headers that AUTOUIC wrote into a build folder made before would come
  # first on the include path, stale.
  file(GLOB stale ${CMAKE_BINARY_DIR}/velmora_autogen/include/ui_*.h
       ${CMAKE_BINARY_DIR}/tests/*/*_autogen/include/ui_*.h)
  if(stale)
    file(REMOVE ${stale})
  endif()
endfunction()

# The tests of a folder: every tst_<topic>.cpp of the calling folder goes into
# one executable, tests_<folder>, and each is registered with CTest as a test of
# its own, tst_<topic>, that runs that file's test class alone, offscreen, in a
# process of its own (tests/support/testmain.h). The files are compiled as one
# unit, so that the Qt headers are parsed once per folder and any two files
# that define the same name fail to compile instead of clashing unseen at link
# time; VELMORA_TEST_UNITY=OFF compiles them one by one while working on a test.
option(VELMORA_TEST_UNITY "Compile the tests of a folder as one unit" ON)
# The folder the tests keep their files in (TMPDIR: each test's data folder
# and the temporary files of what it runs): a memory file system where the
# machine has one with room, since a sync there returns at once. The tests'
# faults are made by the fault injector and the failed-write fixtures, not by
# the disk, and waiting for the disk at the thousands of syncs of the
# writers' runs took nearly half of the suite's time. Empty: the system's own
# temporary folder. The benchmarks are not run there.
set(velmora_memory_folder "")
if(EXISTS /dev/shm AND IS_DIRECTORY /dev/shm)
  execute_process(COMMAND df -Pk /dev/shm OUTPUT_VARIABLE velmora_shm_df
                  RESULT_VARIABLE velmora_shm_result ERROR_QUIET)
  if(velmora_shm_result EQUAL 0
     AND velmora_shm_df MATCHES "\n[^ ]+ +[0-9]+ +[0-9]+ +([0-9]+)")
    # At least 4 GiB free: the suite's parallel tests hold a few hundred
    # megabytes at once.
    if(CMAKE_MATCH_1 GREATER 4194304)
      set(velmora_memory_folder /dev/shm)
    endif()
  endif()
endif()
set(VELMORA_TEST_TMPDIR "${velmora_memory_folder}" CACHE PATH
    "Where the tests keep their files (empty: the system's temporary folder)")

# PARTS names long tests with the number of parts that CTest runs side by side
# (tst_<topic>.1 .. tst_<topic>.n, each every n-th of the test's functions).
function(velmora_add_tests)
  cmake_parse_arguments(ARG "" "" "LIBRARIES;PARTS" ${ARGN})
  set(parts ${ARG_PARTS})
  set(split)
  while(parts)
    list(POP_FRONT parts name count)
    set(split_${name} ${count})
    list(APPEND split ${name})
  endwhile()
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  if(NOT tests)
    return()
  endif()
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(target tests_${folder})
  add_executable(${target} ${tests})
  target_link_libraries(${target} PRIVATE velmora_testsupport ${ARG_LIBRARIES})
  # A test class may hold a helper of its file's anonymous namespace; in a
  # unit of several files GCC would warn about each (Clang has no such
  # warning).
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  set_target_properties(${target} PROPERTIES
    UNITY_BUILD ${VELMORA_TEST_UNITY}
    UNITY_BUILD_BATCH_SIZE 0)
  if(VELMORA_PCH)
    target_precompile_headers(${target} REUSE_FROM velmora_testsupport)
  endif()
  foreach(source IN LISTS tests)
    get_filename_component(name ${source} NAME_WE)
    if(name IN_LIST split)
      foreach(part RANGE 1 ${split_${name}})
        add_test(NAME ${name}.${part} COMMAND ${target} ${name} --part ${part}/${split_${name}})
        list(APPEND registered ${name}.${part})
      endforeach()
      list(REMOVE_ITEM split ${name})
    else()
      add_test(NAME ${name} COMMAND ${target} ${name})
      list(APPEND registered ${name})
    endif()
  endforeach()
  if(split)
    message(FATAL_ERROR "No test ${split} to run in parts in ${CMAKE_CURRENT_SOURCE_DIR}")
  endif()
  set(environment "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false")
  if(VELMORA_TEST_TMPDIR)
    list(APPEND environment "TMPDIR=${VELMORA_TEST_TMPDIR}")
  endif()
  set_tests_properties(${registered} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 300)
endfunction()

# The time a test of the calling folder takes, in seconds on two cores:
# velmora_test_costs(tst_a 40 tst_b 25). CTest starts the tests of highest
# COST first; a clean build has no timings of earlier runs to order by, and a
# long test that happened to start last would keep the parallel run going on
# its own for its whole length.
function(velmora_test_costs)
  set(pairs ${ARGN})
  while(pairs)
    list(POP_FRONT pairs name cost)
    if(TEST ${name})
      set_tests_properties(${name} PROPERTIES COST ${cost})
    else()
      # A test run in parts: each part carries the cost.
      set(part 1)
      while(TEST ${name}.${part})
        set_tests_properties(${name}.${part} PROPERTIES COST ${cost})
        math(EXPR part "${part} + 1")
      endwhile()
      if(part EQUAL 1)
        message(FATAL_ERROR "No test ${name} for its cost")
      endif()
    endif()
  endwhile()
endfunction()

# moc reads every header that a file includes, to learn the classes, meta
# types and macros they declare, and most of its time went into the C++
# standard library and the system headers that the Qt headers include (about
# half of moc's time over the tree, more for the tests). They declare nothing
# that moc uses, and what moc writes is the same without them (compared byte
# for byte over every file of the tree), so moc runs through a small wrapper
# that leaves the compiler's own include folders out of its command line. The
# Qt folders and those of the tree stay. Set on every target with AUTOMOC,
# once the whole tree is defined; VELMORA_MOC_SYSTEM_HEADERS=ON turns it off.
option(VELMORA_MOC_SYSTEM_HEADERS "moc reads the system headers too" OFF)
function(velmora_moc_without_system_headers)
  if(VELMORA_MOC_SYSTEM_HEADERS OR NOT CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    return()
  endif()
  get_target_property(VELMORA_MOC_EXECUTABLE Qt5::moc IMPORTED_LOCATION)
  set(patterns)
  foreach(folder IN LISTS CMAKE_CXX_IMPLICIT_INCLUDE_DIRECTORIES)
    list(APPEND patterns "-I'${folder}'")
  endforeach()
  list(JOIN patterns " | " VELMORA_MOC_DROPPED)
  set(wrapper ${CMAKE_BINARY_DIR}/velmora-moc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc.sh.in ${wrapper} @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                     WORLD_READ WORLD_EXECUTE)
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endforeach()
  endwhile()
endfunction()

# The analysis of a scan (the glow measurement, its result files, the
# experiment document) and the local service that runs it are the tree's
# hottest code: each of the service's analyses and most of the tests' time
# go through them, and at -O0 their per-pixel and per-character loops cost
# about twice what they cost at -O1 (the fault sweep's analysis parts: 100 s
# of processor time against 58 s). Debug builds compile those units at -O1;
# VELMORA_OPTIMIZE_ANALYSIS=OFF compiles them as the rest, for stepping
# through them line by line. Other build types keep their own level.
option(VELMORA_OPTIMIZE_ANALYSIS "Compile the analysis units at -O1 in Debug builds" ON)
# velmora_optimize_in_debug(target unit...): a unit is a folder of the
# library (glow/export), or 0 for a target compiled as one unit. With unity
# builds the option goes to the unit's source, which CMake names
# unity_<unit>_cxx.cxx in the target's Unity folder; without, to each source
# of the folder.
function(velmora_optimize_in_debug target)
  if(NOT VELMORA_OPTIMIZE_ANALYSIS)
    return()
  endif()
  set(option $<$<CONFIG:Debug>:-O1>)
  get_target_property(unity ${target} UNITY_BUILD)
  get_target_property(binary ${target} BINARY_DIR)
  get_target_property(source_folder ${target} SOURCE_DIR)
  if(unity)
    foreach(unit IN LISTS ARGN)
      set_source_files_properties(${binary}/CMakeFiles/${target}.dir/Unity/unity_${unit}_cxx.cxx
        TARGET_DIRECTORY ${target} PROPERTIES COMPILE_OPTIONS ${option})
    endforeach()
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(path ${source} ABSOLUTE BASE_DIR ${source_folder})
    get_filename_component(folder ${path} DIRECTORY)
    file(RELATIVE_PATH unit ${CMAKE_SOURCE_DIR} ${folder})
    if(unit IN_LIST ARGN OR "0" IN_LIST ARGN)
      set_source_files_properties(${path} TARGET_DIRECTORY ${target}
        PROPERTIES COMPILE_OPTIONS ${option})
    endif()
  endforeach()
endfunction()
