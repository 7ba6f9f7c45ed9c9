# Each layer's headers are found through an include folder of its own in the build tree, which holds
# one link named after the layer to its sources (layers/core/core -> src/core), so that every include
# still names its layer ("core/model/game.h"). A target sees the headers of the layers it links,
# directly or through their PUBLIC links, and no others: an include of a layer that a target does not
# link fails to compile. cmake/CheckLayers.cmake holds the rest of the layer order (which layers may
# use which), that linking alone cannot say.

function(kw_layer_include_folder target layer)
    set(folder ${CMAKE_BINARY_DIR}/layers/${layer})
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${layer} ${folder}/${layer} SYMBOLIC)
    target_include_directories(${target} PUBLIC ${folder})
endfunction()
