Pelmora es un curso de fracciones para alumnos pequeños, en cuatro niveles.
Cada nivel es un programa propio: un título, unas páginas de lección, cinco
problemas que se responden cifra a cifra, con sonido y respuesta, y una
puntuación.

El nivel 1 enseña qué es una fracción, con las palabras numerador y
denominador; el nivel 2, la fracción de un objeto dividido en partes; el
nivel 3, a leer y escribir fracciones con palabras; el nivel 4, a sumar y
restar fracciones con el mismo denominador.

Los programas se hicieron primero para PC con DOS; este es el mismo curso,
pantalla a pantalla, en pantalla completa o en una ventana, con los sonidos
del altavoz del PC, en español, inglés, alemán y francés.
