# The model store's index read from arbitrary bytes: every entry comes out
# terminated and blank-padded, the store stays sortable and saveable.
z_fuzz(model_index ${CMAKE_CURRENT_LIST_DIR}/model_index_fuzz.cpp remote_store)
