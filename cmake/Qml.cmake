# How a library becomes a QML module, and the `qmllint` target that checks them all.

set(QT_QML_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/qml)

add_custom_target(qmllint)

# Makes the Qt library `target` a QML module: its classes marked QML_ELEMENT, and the QML files of its folders. A
# module is flat, so file names are unique within it. Linking the library is enough to import the module.
#   URI ...         its name in an import statement
#   IMPORTS ...     modules that come with it when it is imported
#   FOLDERS ...     where its QML files lie, searched recursively (default: the current folder)
function(bingo_qml_module target)
    cmake_parse_arguments(ARG "" "URI" "IMPORTS;FOLDERS" ${ARGN})
    if(NOT ARG_FOLDERS)
        set(ARG_FOLDERS .)
    endif()
    list(TRANSFORM ARG_FOLDERS APPEND /*.qml OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${patterns})
    foreach(file ${files})
        get_filename_component(name ${file} NAME)
        set_source_files_properties(${file} PROPERTIES QT_RESOURCE_ALIAS ${name})
        file(STRINGS ${file} singleton REGEX "^pragma Singleton")
        if(singleton)
            set_source_files_properties(${file} PROPERTIES QT_QML_SINGLETON_TYPE ON)
        endif()
    endforeach()

    # The generated type registration includes each header by its bare name. No other file gets these folders, or
    # adding one would recompile the whole module.
    get_target_property(folders ${target} SOURCES)
    list(FILTER folders INCLUDE REGEX "\\.h$")
    list(TRANSFORM folders PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(TRANSFORM folders REPLACE "/[^/]+$" "")
    list(REMOVE_DUPLICATES folders)
    set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${target}_qmltyperegistrations.cpp
                                PROPERTIES INCLUDE_DIRECTORIES "${folders}")

    if(BINGO_COMPILE_QML)
        # Bindings here only choose looks, so C++ for them would cost build time and gain nothing.
        set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
        set(no_cachegen NO_CACHEGEN)
    endif()
    qt_add_qml_module(${target} URI ${ARG_URI} VERSION 1.0 RESOURCE_PREFIX /qml NO_PLUGIN NO_IMPORT_SCAN NO_LINT
                      ${no_cachegen} QML_FILES ${files} IMPORTS ${ARG_IMPORTS} DEPENDENCIES QtQuick)

    # Nothing refers to the registration, so the linker must be told to take it from the archive.
    string(REPLACE "." "_" function qml_register_types_${ARG_URI})
    string(LENGTH ${function} length)
    target_link_options(${target} INTERFACE LINKER:--undefined=_Z${length}${function}v)

    if(files)
        add_custom_target(${target}_qmllint
                          COMMAND Qt6::qmllint -I ${QT_QML_OUTPUT_DIRECTORY} --unused-imports disable ${files}
                          WORKING_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR})
        add_dependencies(${target}_qmllint all_qmltyperegistrations)
        add_dependencies(qmllint ${target}_qmllint)
    endif()
endfunction()
