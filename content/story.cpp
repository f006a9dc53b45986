/*
 * Registers the story's pictures and backdrops first, then binds the princess, credits and comic
 * types to their object numbers and names.
 */
#include "content/story.hpp"

#include "content/comic.hpp"
#include "content/credits.hpp"
#include "content/princess.hpp"
#include "state/registration.hpp"

void registerStoryObjects(eng::Registry& registry) {
    registerPrincessArt();
    registerComicArt();
    registerStoryBackdropArt();
    eng::bindObject<ObjZevorodu>(registry, objZevorodu, "objZevorodu");
    eng::bindObject<ObjCredits>(registry, objCredits, "objCredits");
    eng::bindObject<ObjComic>(registry, objComic, "objComic");
}
