# The model file reader over arbitrary bytes: a file is refused with a
# message or taken, and a taken model survives the model logic and is
# written as a file that the reader takes again.
z_fuzz(model_file ${CMAKE_CURRENT_LIST_DIR}/model_file_fuzz.cpp model)
