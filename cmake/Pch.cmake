# Precompiled headers. Most of a source's compile time goes to reading the
# Qt (and GoogleTest) headers, which every source reads again; a precompiled
# header reads them once per group of targets that share compile flags:
#
#   core    dornavel_core, and what builds on it alone (Tarsimo, tools)
#   shell   dornavel_shell, the program, the fuzz replays, the benchmarks
#   tests   the tests of the core, with GoogleTest
#   widgets the tests of the forms and tabs, with GoogleTest
#
# Only outside headers that never change with the program's code go in:
# a change to one of the program's own headers rebuilds no precompiled
# header. A source still includes what it uses; the clang check
# (tools/sintaxis_clang.py) reads every source without these headers, so a
# missing include fails there.
#
# -DDORNAVEL_PCH=OFF builds without them.

# On by default with g++, the compiler of the normal build; the clang
# configurations (the fuzzing build) compile as before unless asked.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set(dornavel_pch_default ON)
else()
  set(dornavel_pch_default OFF)
endif()
option(DORNAVEL_PCH "Precompile the library headers the sources share" ${dornavel_pch_default})

set(DORNAVEL_PCH_STD
  <algorithm> <array> <atomic> <cmath> <cstring> <exception> <functional> <initializer_list> <limits>
  <map> <memory> <optional> <set> <string> <utility> <vector>)

set(DORNAVEL_PCH_CORE ${DORNAVEL_PCH_STD}
  <QByteArray> <QChar> <QCoreApplication> <QDate> <QDateTime> <QDir> <QElapsedTimer> <QEventLoop> <QFile>
  <QFileInfo> <QHash> <QLatin1StringView> <QList> <QLocale> <QMap> <QObject> <QPointer> <QRegularExpression>
  <QSet> <QString> <QStringList> <QThread> <QTimer> <QUrl>)

set(DORNAVEL_PCH_SHELL ${DORNAVEL_PCH_CORE}
  <QAbstractButton> <QApplication> <QBoxLayout> <QButtonGroup> <QCheckBox> <QColor> <QComboBox> <QEvent>
  <QFont> <QFormLayout> <QFrame> <QGridLayout> <QGroupBox> <QGuiApplication> <QHBoxLayout> <QKeyEvent>
  <QLabel> <QLineEdit> <QMessageBox> <QMouseEvent> <QPainter> <QPen> <QPlainTextEdit> <QProgressBar>
  <QPushButton> <QRadioButton> <QScrollArea> <QScrollBar> <QSlider> <QSpinBox> <QSplitter> <QStyle>
  <QTabBar> <QTabWidget> <QToolButton> <QVBoxLayout> <QWidget>
  <QBarCategoryAxis> <QBarSeries> <QBarSet> <QCategoryAxis> <QChart> <QChartView> <QLineSeries>
  <QPieSeries> <QValueAxis>)

set(DORNAVEL_PCH_TEST_EXTRA <gtest/gtest.h> <QProcess> <QProcessEnvironment> <QStandardPaths> <QTemporaryDir>)
set(DORNAVEL_PCH_TESTS ${DORNAVEL_PCH_CORE} ${DORNAVEL_PCH_TEST_EXTRA})
# QtTest stays out: a precompiled header costs every source that takes it the
# instantiation of the templates its headers use, again in each source, and
# QtTest's cost a widget test about a second that most of them (those without
# simulated input) never use; the few that use it read it themselves.
set(DORNAVEL_PCH_WIDGETS ${DORNAVEL_PCH_SHELL} ${DORNAVEL_PCH_TEST_EXTRA})

# Gives target its own precompiled header made of the headers in the list
# named by kind (CORE, SHELL, TESTS, WIDGETS).
function(dornavel_pch target kind)
  if(DORNAVEL_PCH)
    target_precompile_headers(${target} PRIVATE ${DORNAVEL_PCH_${kind}})
  endif()
endfunction()

# Compiles target's sources with the precompiled header of owner, whose
# compile flags it shares.
function(dornavel_pch_from target owner)
  if(DORNAVEL_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()
