# Qt's headers are most of what each source file compiles, and most targets
# here are one test file each, for which a precompiled header of their own
# would cost as much as it saves. So two are made once, one with Qt Widgets
# and one with Qt Core alone, and every target that uses Qt reuses the one
# it fits.

set(mirsel_core_headers <QByteArray> <QDir> <QFile> <QHash> <QObject> <QRegularExpression> <QSet> <QString>
    <QStringList> <QTemporaryDir> <QTextStream> <QTimer> <QProcess> <QCoreApplication>)
set(mirsel_widgets_headers ${mirsel_core_headers} <QApplication> <QComboBox> <QLabel> <QLineEdit> <QMessageBox>
    <QPushButton> <QWidget> <QCheckBox>)
add_library(mirsel_core_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/empty.cpp)
target_link_libraries(mirsel_core_pch PRIVATE Qt6::Core)
target_precompile_headers(mirsel_core_pch PRIVATE ${mirsel_core_headers})
add_library(mirsel_widgets_pch OBJECT ${CMAKE_CURRENT_LIST_DIR}/empty.cpp)
target_link_libraries(mirsel_widgets_pch PRIVATE Qt6::Widgets)
target_precompile_headers(mirsel_widgets_pch PRIVATE ${mirsel_widgets_headers})

# Which Qt a target compiles against: "Widgets", "Core" or nothing, through
# the project's own libraries it links.
function(mirsel_qt_of target out)
  set(found "")
  foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
    get_target_property(libraries ${target} ${property})
    foreach(library IN LISTS libraries)
      if(library MATCHES "Qt6::Widgets")
        set(${out} Widgets PARENT_SCOPE)
        return()
      elseif(library MATCHES "Qt6::")
        set(found Core)
      elseif(TARGET ${library})
        get_target_property(imported ${library} IMPORTED)
        if(NOT imported)
          mirsel_qt_of(${library} qt)
          if(qt STREQUAL "Widgets")
            set(${out} Widgets PARENT_SCOPE)
            return()
          elseif(qt)
            set(found Core)
          endif()
        endif()
      endif()
    endforeach()
  endforeach()
  set(${out} "${found}" PARENT_SCOPE)
endfunction()

# Every target of `directory` and the folders below it that uses Qt reuses
# the precompiled header that fits it. Called once, after the last target.
function(mirsel_share_precompiled_headers directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR target MATCHES "_pch$")
      continue()
    endif()
    mirsel_qt_of(${target} qt)
    # Most targets include their moc output in their own files, which leaves
    # this file empty: loading the header into it would cost more than it is.
    get_target_property(binary_dir ${target} BINARY_DIR)
    set_source_files_properties(${binary_dir}/${target}_autogen/mocs_compilation.cpp TARGET_DIRECTORY ${target}
                                PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    if(qt STREQUAL "Widgets")
      target_precompile_headers(${target} REUSE_FROM mirsel_widgets_pch)
    elseif(qt STREQUAL "Core")
      target_precompile_headers(${target} REUSE_FROM mirsel_core_pch)
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    mirsel_share_precompiled_headers(${subdirectory})
  endforeach()
endfunction()
