# Precompiled headers: Qt's and GoogleTest's headers are most of the compile time of each
# file that includes them, so each group of targets with the same compile flags reads them
# once. knife_precompile(TARGET GROUP): the first target of a GROUP compiles the group's
# headers, the later ones reuse the result. GCC uses a precompiled header only under the
# flags and definitions it was made with (otherwise it reads the headers again, and the
# build is just slower), so a group holds targets with the same flags.
#
# The widgets group: QtCore whole (what <QtTest> brings in) and the widgets the window and
# its tests use, shared by the window's library and every target built on it. <QtTest>
# itself stays out: Qt Test's definitions name each target's own folders
# (QT_TESTCASE_BUILDDIR, QT_TESTCASE_SOURCEDIR), and a header made with one folder's
# would serve only that folder.
set(KNIFE_PCH_STANDARD
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <functional> <limits> <memory>
  <optional> <sstream> <string> <string_view> <vector>)
set(KNIFE_PCH_GROUP_widgets ${KNIFE_PCH_STANDARD}
  <QtCore> <QApplication> <QWidget> <QPainter> <QLabel> <QLineEdit> <QPushButton>
  <QMessageBox> <QMenu> <QTextEdit> <QFileDialog> <QAccessible> <QAccessibleWidget>
  <QScreen>)
set(KNIFE_PCH_GROUP_gtest ${KNIFE_PCH_STANDARD} <gtest/gtest.h>)

function(knife_precompile target group)
  if(NOT DEFINED KNIFE_PCH_GROUP_${group})
    message(FATAL_ERROR "knife_precompile: no header group '${group}'")
  endif()
  get_property(owner GLOBAL PROPERTY KNIFE_PCH_OWNER_${group})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${KNIFE_PCH_GROUP_${group}})
    set_property(GLOBAL PROPERTY KNIFE_PCH_OWNER_${group} ${target})
  endif()
endfunction()

# knife_moc_included(TARGET): AUTOMOC for a target whose sources include their own moc
# output (#include "name_test.moc"), as every Qt Test program does. AUTOMOC's
# mocs_compilation.cpp then holds nothing, and it is compiled without the precompiled
# header: loading the widgets group's header takes longer than the rest of such a file.
function(knife_moc_included target)
  set_target_properties(${target} PROPERTIES AUTOMOC ON)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp
                              PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()
