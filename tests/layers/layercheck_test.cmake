# Runs the layer check (KW_CHECK_SCRIPT) on small trees written below KW_TREES: each case is a sound
# tree with a few files added or changed, and the check must pass it, or fail it with a message that
# names the include at fault.
cmake_minimum_required(VERSION 3.25)

# The sound tree: every layer, each including only what it may. A file is written "path:include,...".
set(kw_sound_tree
    "core/model/game.h:"
    "core/text/numbertext.h:core/model/game.h"
    "core/views/view.h:core/model/game.h"
    "core/views/view.cpp:core/views/view.h,core/text/numbertext.h"
    "core/maintenance/check.h:core/views/view.h"
    "data/store.h:core/model/game.h"
    "data/store.cpp:data/store.h,core/maintenance/check.h"
    "render/painter.h:core/views/view.h"
    "workspace/workspace.h:data/store.h"
    "app/window.h:workspace/workspace.h,render/painter.h"
    "app/window.cpp:app/window.h,window.moc"
    "cli/commandtable.cpp:cli/commands/view.h,workspace/workspace.h"
    "cli/commands/view.h:cli/commandtable.h"
    "cli/commandtable.h:"
    "feed/server.cpp:workspace/workspace.h,core/model/game.h")

set(kw_failures 0)

# check_tree(NAME PASS|FAIL [SAYS REGEX...] [FILES FILE...] [EXCEPTIONS FILE...]) writes the sound
# tree with the files given over it and runs the check on it, with its own list of front-end files
# that may include data/ headers when one is given. A failure must say every REGEX.
function(check_tree name outcome)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "SAYS;FILES;EXCEPTIONS")
    set(root ${KW_TREES}/${name}/src)
    file(REMOVE_RECURSE ${KW_TREES}/${name})
    foreach(spec IN LISTS kw_sound_tree arg_FILES)
        string(REPLACE ":" ";" parts "${spec}")
        list(GET parts 0 path)
        list(LENGTH parts count)
        set(content "// ${path}\n")
        if(count GREATER 1)
            list(GET parts 1 includes)
            string(REPLACE "," ";" includes "${includes}")
            foreach(header IN LISTS includes)
                string(APPEND content "#include \"${header}\"\n")
            endforeach()
        endif()
        file(WRITE ${root}/${path} "${content}")
    endforeach()
    if(DEFINED arg_EXCEPTIONS)
        execute_process(COMMAND ${CMAKE_COMMAND} -DKW_LAYERS_OF=${root}
                                "-DKW_LAYER_DATA_EXCEPTIONS=${arg_EXCEPTIONS}" -P ${KW_CHECK_SCRIPT}
                        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    else()
        execute_process(COMMAND ${CMAKE_COMMAND} -DKW_LAYERS_OF=${root} -P ${KW_CHECK_SCRIPT}
                        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
    endif()
    # The message is wrapped and indented: it is read as one line.
    string(REGEX REPLACE "[ \t\r\n]+" " " said "${out}${err}")
    set(wrong "")
    if(outcome STREQUAL "PASS" AND NOT status EQUAL 0)
        set(wrong "the check failed a tree it should pass")
    elseif(outcome STREQUAL "FAIL" AND status EQUAL 0)
        set(wrong "the check passed a tree it should fail")
    else()
        foreach(pattern IN LISTS arg_SAYS)
            if(NOT said MATCHES "${pattern}")
                set(wrong "the check's message does not say \"${pattern}\"")
            endif()
        endforeach()
    endif()
    if(wrong)
        message(SEND_ERROR "${name}: ${wrong}:\n${out}${err}")
        math(EXPR kw_failures "${kw_failures} + 1")
        set(kw_failures ${kw_failures} PARENT_SCOPE)
    else()
        message(STATUS "${name}: ${outcome} as it should")
    endif()
endfunction()

check_tree(sound PASS)
check_tree(data_includes_the_workspace FAIL
           SAYS "data/store.cpp includes \"workspace/workspace.h\": a file of data includes headers of core, data only"
           FILES "data/store.cpp:data/store.h,workspace/workspace.h")
check_tree(core_includes_data FAIL SAYS "core/views/view.cpp includes \"data/store.h\""
           FILES "core/views/view.cpp:core/views/view.h,data/store.h")
check_tree(render_includes_data FAIL SAYS "render/painter.h includes \"data/store.h\""
           FILES "render/painter.h:core/views/view.h,data/store.h")
check_tree(workspace_includes_render FAIL SAYS "workspace/workspace.h includes \"render/painter.h\""
           FILES "workspace/workspace.h:data/store.h,render/painter.h")
check_tree(app_includes_data FAIL SAYS "app/window.cpp includes \"data/store.h\""
           FILES "app/window.cpp:app/window.h,data/store.h")
check_tree(cli_includes_data FAIL SAYS "cli/commandtable.cpp includes \"data/store.h\""
           FILES "cli/commandtable.cpp:cli/commands/view.h,data/store.h")
check_tree(feed_includes_render FAIL SAYS "feed/server.cpp includes \"render/painter.h\""
           FILES "feed/server.cpp:workspace/workspace.h,render/painter.h")
check_tree(front_ends_include_each_other FAIL SAYS "app/window.cpp includes \"cli/commandtable.h\""
           FILES "app/window.cpp:app/window.h,cli/commandtable.h")
check_tree(an_include_that_names_no_layer FAIL
           SAYS "data/store.cpp includes \"../workspace/workspace.h\", which names no layer's folder"
           FILES "data/store.cpp:data/store.h,../workspace/workspace.h")
check_tree(a_file_outside_the_layers FAIL SAYS "main.cpp lies in no layer's folder" FILES "main.cpp:core/model/game.h")
# Two sibling folders that include each other, and three round a longer circle; a folder and its own
# subfolder may (cli and cli/commands in the sound tree).
check_tree(two_folders_in_a_circle FAIL
           SAYS "folders include each other in a circle"
                "core/maintenance uses core/views: core/maintenance/check.h includes \"core/views/view.h\""
                "core/views uses core/maintenance: core/views/rangeselectors.cpp includes \"core/maintenance/check.h\""
           FILES "core/views/rangeselectors.cpp:core/maintenance/check.h")
check_tree(three_folders_in_a_circle FAIL
           SAYS "core/filtration/a uses core/filtration/b" "core/filtration/b uses core/filtration/c"
                "core/filtration/c uses core/filtration/a"
           FILES "core/filtration/a/one.cpp:core/filtration/b/two.h" "core/filtration/b/two.cpp:core/filtration/c/three.h"
                 "core/filtration/c/three.cpp:core/filtration/a/one.h")
# A listed front-end file may include data/ headers while the list lasts, and nothing else above it.
check_tree(a_listed_file_may_include_data PASS FILES "app/window.cpp:app/window.h,data/store.h"
           EXCEPTIONS app/window.cpp cli/other.cpp)
check_tree(a_listed_file_is_held_to_the_rest FAIL SAYS "app/window.cpp includes \"feed/server.h\""
           FILES "app/window.cpp:app/window.h,data/store.h,feed/server.h" EXCEPTIONS app/window.cpp)
check_tree(an_empty_list_lets_no_file_include_data FAIL SAYS "app/window.cpp includes \"data/store.h\""
           FILES "app/window.cpp:app/window.h,data/store.h" EXCEPTIONS "")

if(kw_failures GREATER 0)
    message(FATAL_ERROR "${kw_failures} layer check case(s) went wrong")
endif()
