// The open notebook kept in IndexedDB after every change, so that a closed tab, a crash or a
// flat battery loses nothing. One record: the engine's bytes of the whole notebook.
const DB = 'ravlo';
const STORE = 'kept';
const KEY = 'notebook';

export class KeptStore {
  #db;

  constructor(indexedDB) {
    this.#db = new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open(DB, 1);
      } catch {
        resolve(null);
        return;
      }
      request.onupgradeneeded = () => request.result.createObjectStore(STORE);
      request.onsuccess = () => resolve(request.result);
      // Private browsing may refuse the store: the notebook then lasts for this visit.
      request.onerror = () => resolve(null);
    });
  }

  async load() {
    const bytes = await this.#run('readonly', (s) => s.get(KEY));
    return bytes instanceof Uint8Array ? bytes : null;
  }

  save(bytes) {
    return this.#run('readwrite', (s) => s.put(bytes, KEY));
  }

  clear() {
    return this.#run('readwrite', (s) => s.delete(KEY));
  }

  async #run(mode, action) {
    const db = await this.#db;
    if (!db) return null;
    return new Promise((resolve) => {
      const tx = db.transaction(STORE, mode);
      const request = action(tx.objectStore(STORE));
      tx.oncomplete = () => resolve(request.result);
      tx.onerror = () => resolve(null);
      tx.onabort = () => resolve(null);
    });
  }
}
