# The layer order of src/, checked when the build is configured. Every include names its layer's
# folder ("core/model/game.h"), and a file includes headers of its own layer and of the layers its
# layer uses, no others:
#
#   core < data, render < workspace < app, cli, feed
#
# render is Qt Gui over the core alone; the workspace has no Gui; the feed draws nothing. Within a
# layer, no two sibling folders include each other, directly or round a longer circle (a folder and
# its own subfolders may). kw_check_layers(SOURCE_DIR) fails the configuration naming the include
# at fault. The script also runs alone, on any tree laid out as src/ is (the layer test does so):
#
#   cmake -DKW_LAYERS_OF=path/to/src -P cmake/CheckLayers.cmake

if(DEFINED KW_LAYERS_OF)
    cmake_minimum_required(VERSION 3.25)
endif()

set(KW_LAYERS core data render workspace app cli feed)
# The layers whose headers the files of each layer may include, its own among them.
set(KW_LAYER_USES_core core)
set(KW_LAYER_USES_data core data)
set(KW_LAYER_USES_render core render)
set(KW_LAYER_USES_workspace core data workspace)
set(KW_LAYER_USES_app core render workspace app)
set(KW_LAYER_USES_cli core render workspace cli)
set(KW_LAYER_USES_feed core workspace feed)

# The files of the front ends that still include data/ headers: their use cases are moving into the
# workspace, the front ends' one door. To be emptied, so that no file of src/app or src/cli includes
# a data/ header; a file not listed here never may. (-DKW_LAYER_DATA_EXCEPTIONS=... replaces the list.)
if(NOT DEFINED KW_LAYER_DATA_EXCEPTIONS)
    set(KW_LAYER_DATA_EXCEPTIONS
        app/maintenance/downloaddialog.cpp
        app/maintenance/downloaddialog.h
        app/maintenance/drawimport.cpp
        app/maintenance/lotterysetdialog.cpp
        app/maintenance/lotterysetdialog.h
        app/maintenance/officialupdatedialog.cpp
        app/maintenance/officialupdatedialog.h
        app/maintenance/ownconnection.cpp
        app/maintenance/winningnumberdialog.cpp
        app/maintenance/winningnumberdialog.h
        app/panels/filtrationpanel.h
        cli/commands/downloadcommand.cpp
        cli/commands/gamecommands.cpp
        cli/commands/updatecommand.cpp)
endif()

# The sibling folders an include runs between: for core/views/a.cpp including core/maintenance/b.h,
# core/views and core/maintenance. Nothing for an include within one folder, between a folder and its
# own subfolders, or between layers (their order is checked on its own).
function(kw_layer_sibling_folders file header from_result to_result)
    get_filename_component(from_dir "${file}" DIRECTORY)
    get_filename_component(to_dir "${header}" DIRECTORY)
    string(REPLACE "/" ";" from_parts "${from_dir}")
    string(REPLACE "/" ";" to_parts "${to_dir}")
    list(LENGTH from_parts from_count)
    list(LENGTH to_parts to_count)
    set(common "")
    set(i 0)
    while(i LESS from_count AND i LESS to_count)
        list(GET from_parts ${i} from_part)
        list(GET to_parts ${i} to_part)
        if(NOT from_part STREQUAL to_part)
            break()
        endif()
        string(APPEND common "${from_part}/")
        math(EXPR i "${i} + 1")
    endwhile()
    set(${from_result} "" PARENT_SCOPE)
    set(${to_result} "" PARENT_SCOPE)
    if(i GREATER 0 AND i LESS from_count AND i LESS to_count)
        list(GET from_parts ${i} from_part)
        list(GET to_parts ${i} to_part)
        set(${from_result} "${common}${from_part}" PARENT_SCOPE)
        set(${to_result} "${common}${to_part}" PARENT_SCOPE)
    endif()
endfunction()

# One circle among the folders, as the folders round it with the first one again at its end; empty
# when there is none. Reads the uses_<folder> lists of the caller. The folders that lead round a
# circle remain once every folder that uses none of the others left is taken away, again and again;
# a walk from one of them along its uses among those left comes round to a folder it met before.
function(kw_layer_circle folders result)
    set(left ${folders})
    set(removed TRUE)
    while(removed)
        set(removed FALSE)
        foreach(folder IN LISTS left)
            string(MAKE_C_IDENTIFIER "${folder}" id)
            set(leads_on FALSE)
            foreach(target IN LISTS uses_${id})
                if(target IN_LIST left)
                    set(leads_on TRUE)
                    break()
                endif()
            endforeach()
            if(NOT leads_on)
                list(REMOVE_ITEM left "${folder}")
                set(removed TRUE)
            endif()
        endforeach()
    endwhile()
    set(${result} "" PARENT_SCOPE)
    if(NOT left)
        return()
    endif()
    list(GET left 0 folder)
    set(walk "")
    while(NOT folder IN_LIST walk)
        list(APPEND walk "${folder}")
        string(MAKE_C_IDENTIFIER "${folder}" id)
        foreach(target IN LISTS uses_${id})
            if(target IN_LIST left)
                set(folder "${target}")
                break()
            endif()
        endforeach()
    endwhile()
    list(FIND walk "${folder}" start)
    list(SUBLIST walk ${start} -1 circle)
    list(APPEND circle "${folder}")
    set(${result} "${circle}" PARENT_SCOPE)
endfunction()

function(kw_check_layers source_dir)
    file(GLOB_RECURSE files RELATIVE "${source_dir}" "${source_dir}/*.h" "${source_dir}/*.cpp")
    list(SORT files)
    set(problems "")
    set(folders "")
    foreach(file IN LISTS files)
        string(REGEX MATCH "^[^/]+" layer "${file}")
        if(NOT layer IN_LIST KW_LAYERS OR NOT file MATCHES "/")
            list(APPEND problems "${file} lies in no layer's folder (${KW_LAYERS})")
            continue()
        endif()
        file(STRINGS "${source_dir}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
        foreach(line IN LISTS lines)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]*)\".*$" "\\1" header "${line}")
            if(header MATCHES "\\.moc$")
                continue()
            endif()
            string(REGEX MATCH "^[^/]+" used "${header}")
            if(NOT header MATCHES "/" OR NOT used IN_LIST KW_LAYERS)
                list(APPEND problems "${file} includes \"${header}\", which names no layer's folder")
                continue()
            endif()
            if(NOT used IN_LIST KW_LAYER_USES_${layer})
                if(NOT (used STREQUAL "data" AND file IN_LIST KW_LAYER_DATA_EXCEPTIONS))
                    string(REPLACE ";" ", " allowed "${KW_LAYER_USES_${layer}}")
                    list(APPEND problems
                         "${file} includes \"${header}\": a file of ${layer} includes headers of ${allowed} only")
                endif()
                continue()
            endif()
            kw_layer_sibling_folders("${file}" "${header}" from to)
            if(from)
                string(MAKE_C_IDENTIFIER "${from}" from_id)
                string(MAKE_C_IDENTIFIER "${to}" to_id)
                list(APPEND folders "${from}" "${to}")
                if(NOT DEFINED edge_${from_id}__${to_id})
                    list(APPEND uses_${from_id} "${to}")
                    set(edge_${from_id}__${to_id} "${file} includes \"${header}\"")
                endif()
            endif()
        endforeach()
    endforeach()

    # Every circle, one after the other: each one found is named, and its first step taken away.
    list(REMOVE_DUPLICATES folders)
    while(TRUE)
        kw_layer_circle("${folders}" circle)
        if(NOT circle)
            break()
        endif()
        set(text "")
        set(previous "")
        foreach(step IN LISTS circle)
            if(previous)
                string(MAKE_C_IDENTIFIER "${previous}" from_id)
                string(MAKE_C_IDENTIFIER "${step}" to_id)
                string(APPEND text "\n    ${previous} uses ${step}: ${edge_${from_id}__${to_id}}")
            endif()
            set(previous "${step}")
        endforeach()
        list(APPEND problems "folders include each other in a circle:${text}")
        list(GET circle 0 first)
        list(GET circle 1 second)
        string(MAKE_C_IDENTIFIER "${first}" first_id)
        list(REMOVE_ITEM uses_${first_id} "${second}")
    endwhile()

    if(problems)
        string(REPLACE ";" "\n  " text "${problems}")
        message(FATAL_ERROR "The layers of ${source_dir} do not hold:\n  ${text}")
    endif()
endfunction()

if(DEFINED KW_LAYERS_OF)
    kw_check_layers("${KW_LAYERS_OF}")
endif()
