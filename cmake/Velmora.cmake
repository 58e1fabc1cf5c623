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
endfunction()

# One QtTest executable per tst_<topic>.cpp; registered with CTest to run
# offscreen. Each test makes its own temporary data folder (tests/support/testmain.h).
function(velmora_add_test source)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBRARIES" ${ARGN})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE velmora_testsupport ${ARG_LIBRARIES})
  if(VELMORA_PCH)
    target_precompile_headers(${name} REUSE_FROM velmora_testsupport)
  endif()
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false"
    TIMEOUT 300)
endfunction()

# Every tst_*.cpp of the calling folder, each as its own test.
function(velmora_add_tests)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
  foreach(t IN LISTS tests)
    velmora_add_test(${t})
  endforeach()
endfunction()
