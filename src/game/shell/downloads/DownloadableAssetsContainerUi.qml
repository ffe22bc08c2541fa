import Game

// The names are those of the files that the build makes from assets/housing.
DownloadableAssetsContainer {
    rooms: ["living.json", "bedroom.json"]
    popupImages: ["living-furnished.jpg", "bedroom-furnished.jpg"]
    items: [
        "living-sofa.png", "living-rug.png", "living-table.png", "living-painting.png", "living-plant.png",
        "living-bookcase.png", "living-clock.png", "living-fireplace.png", "living-armchair.png", "living-cat.png",
        "bedroom-bed.png", "bedroom-rug.png", "bedroom-nightstand.png", "bedroom-wardrobe.png", "bedroom-shelf.png",
        "bedroom-teddy.png", "bedroom-mobile.png", "bedroom-trunk.png", "bedroom-horse.png", "bedroom-puppy.png"
    ]
}
