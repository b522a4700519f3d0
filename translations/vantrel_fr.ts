<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AdditionalNotes</name>
    <message>
        <source>additional notes</source>
        <translation>notes complémentaires</translation>
    </message>
</context>
<context>
    <name>BlankView</name>
    <message>
        <source>The case&apos;s blank</source>
        <translation>La découpe de la caisse</translation>
    </message>
    <message>
        <source>No blank: the case has no size</source>
        <translation>Pas de découpe : la caisse n’a pas de dimensions</translation>
    </message>
    <message>
        <source>Blank %1 by %2 mm: glue flap %3, panels %4, %5, %4 and %5; flaps %6, depth %7, flaps %6</source>
        <translation>Découpe %1 sur %2 mm : patte de collage %3, panneaux %4, %5, %4 et %5 ; rabats %6, hauteur %7, rabats %6</translation>
    </message>
</context>
<context>
    <name>BoardAndCost</name>
    <message>
        <source>Board and Cost</source>
        <translation>Carton ondulé et coût</translation>
    </message>
    <message>
        <source>The case&apos;s board</source>
        <translation>Le carton de la caisse</translation>
    </message>
    <message>
        <source>The cheapest board that carries the case</source>
        <translation>Le carton le moins cher qui porte la caisse</translation>
    </message>
    <message>
        <source>Take this board</source>
        <translation>Prendre ce carton</translation>
    </message>
    <message>
        <source>The board data has no prices: a catalogue with a [prices] section costs the board and finds the cheapest.</source>
        <translation>Les données papier n’ont pas de prix : un catalogue avec une section [prices] chiffre le carton et trouve le moins cher.</translation>
    </message>
    <message>
        <source>No priced board the grade menus make carries the case.</source>
        <translation>Aucun carton chiffré des menus de qualités ne porte la caisse.</translation>
    </message>
</context>
<context>
    <name>BoardUseTexts</name>
    <message>
        <source>, prices of %1</source>
        <translation>, prix du %1</translation>
    </message>
    <message>
        <source>Blank</source>
        <translation>Découpe</translation>
    </message>
    <message>
        <source>none: the case needs a length, width and depth above 0</source>
        <translation>aucune : la caisse doit avoir longueur, largeur et hauteur supérieures à 0</translation>
    </message>
    <message>
        <source>%1 × %2 mm (glue flap, four panels; flaps and depth)</source>
        <translation>%1 × %2 mm (patte de collage, quatre panneaux ; rabats et hauteur)</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Carton</translation>
    </message>
    <message>
        <source>none: no grade of the ladder carries the case</source>
        <translation>aucun : aucune qualité de la gamme ne porte la caisse</translation>
    </message>
    <message>
        <source>Board a case</source>
        <translation>Carton par caisse</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>none: the price list has no price for a paper of this board</source>
        <translation>aucun : la liste de prix n’a pas de prix pour un papier de ce carton</translation>
    </message>
    <message>
        <source>Cost a square metre</source>
        <translation>Coût au mètre carré</translation>
    </message>
    <message>
        <source>Cost a case</source>
        <translation>Coût par caisse</translation>
    </message>
    <message>
        <source>Cost of 1000 cases</source>
        <translation>Coût de 1000 caisses</translation>
    </message>
    <message>
        <source>Cost of a pallet load</source>
        <translation>Coût d’une palette</translation>
    </message>
    <message>
        <source>%1 (%2 cases)</source>
        <translation>%1 (%2 caisses)</translation>
    </message>
    <message>
        <source>Carbon a case</source>
        <translation>CO2 par caisse</translation>
    </message>
    <message>
        <source>Carbon of 1000 cases</source>
        <translation>CO2 de 1000 caisses</translation>
    </message>
    <message>
        <source>Carbon of a pallet load</source>
        <translation>CO2 d’une palette</translation>
    </message>
    <message>
        <source>%1: %2 a case</source>
        <translation>%1 : %2 par caisse</translation>
    </message>
    <message>
        <source>, %1 less than the board shown</source>
        <translation>, %1 de moins que le carton affiché</translation>
    </message>
    <message>
        <source>, the board shown costs no more</source>
        <translation>, le carton affiché ne coûte pas plus</translation>
    </message>
</context>
<context>
    <name>CaseDimensions</name>
    <message>
        <source><byte value="xd"/>
<byte value="xd"/>
For measurements in INCHES preceed figures with &apos;I&apos;</source>
        <translation><byte value="xd"/>
<byte value="xd"/>
Pour des mesures en POUCES, faites précéder les chiffres de « I »</translation>
    </message>
    <message>
        <source>Length of Case in mm.</source>
        <translation>Longueur intérieure de la caisse en mm.</translation>
    </message>
    <message>
        <source>Length I/D</source>
        <translation>Longueur int.</translation>
    </message>
    <message>
        <source>Width of Case in mm.</source>
        <translation>Largeur intérieure de la caisse en mm.</translation>
    </message>
    <message>
        <source>Width I/D</source>
        <translation>Largeur int.</translation>
    </message>
    <message>
        <source>WIDTH &gt; LENGTH!  What a wally!</source>
        <translation>LARGEUR &gt; LONGUEUR !  Quel nigaud !</translation>
    </message>
    <message>
        <source>ERROR IN I/D SIZES</source>
        <translation>ERREUR DANS LES DIMENSIONS INT.</translation>
    </message>
    <message>
        <source>Depth of Case in mm.</source>
        <translation>Hauteur intérieure de la caisse en mm.</translation>
    </message>
    <message>
        <source>Depth I/D</source>
        <translation>Hauteur int.</translation>
    </message>
    <message>
        <source>Working Perimeter in mm</source>
        <translation>Périmètre utile en mm</translation>
    </message>
    <message>
        <source>Working Perimeter</source>
        <translation>Périmètre utile</translation>
    </message>
    <message>
        <source>Length to Width Ratio Greater than 3! Add a little to the Safety Factor.</source>
        <translation>Rapport longueur sur largeur supérieur à 3 ! Augmentez un peu le coefficient de sécurité.</translation>
    </message>
    <message>
        <source>Working Perimeter to Depth Ratio Greater than 12! Add a little to the Safety Factor.</source>
        <translation>Rapport périmètre utile sur hauteur supérieur à 12 ! Augmentez un peu le coefficient de sécurité.</translation>
    </message>
</context>
<context>
    <name>CaseFileAccess</name>
    <message>
        <source>The case cannot be opened from %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>La caisse ne peut être ouverte depuis %1 :<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Ouvrir une caisse</translation>
    </message>
    <message>
        <source>The file is a list of more than %1 cases. Type the number of the one to open, of the first %1:</source>
        <translation>Le fichier est une liste de plus de %1 caisses. Tapez le numéro de celle à ouvrir, parmi les %1 premières :</translation>
    </message>
    <message>
        <source>The file is a list of %1 cases. Type the number of the one to open:</source>
        <translation>Le fichier est une liste de %1 caisses. Tapez le numéro de celle à ouvrir :</translation>
    </message>
    <message>
        <source>The case was not saved in %1:<byte value="xd"/>
<byte value="xd"/>
%2</source>
        <translation>La caisse n’a pas été enregistrée dans %1 :<byte value="xd"/>
<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>CaseLines</name>
    <message>
        <source>Retail Pack Size :                    X             X</source>
        <translation>Taille de l’unité de vente :          X             X</translation>
    </message>
    <message>
        <source>Retail Pack Arrangement :             X             X</source>
        <translation>Disposition des unités de vente :     X             X</translation>
    </message>
    <message>
        <source>Case Internal Diamensions : </source>
        <translation>Dimensions intérieures de la caisse : </translation>
    </message>
    <message>
        <source>Working Perimeter :</source>
        <translation>Périmètre utile :</translation>
    </message>
    <message>
        <source>Pallet Pattern : </source>
        <translation>Plan de chargement : </translation>
    </message>
    <message>
        <source>Interlocking</source>
        <translation>Croisé</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>En colonne</translation>
    </message>
    <message>
        <source>Total Case Weight : </source>
        <translation>Poids total de la caisse : </translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Case layers per single pallet stack : </source>
        <translation>Couches de caisses par pile de palettes : </translation>
    </message>
    <message>
        <source>Number of pallet loads in stack : </source>
        <translation>Nombre de palettes dans la pile : </translation>
    </message>
    <message>
        <source>Pallet type : STD.  - 20 Kg</source>
        <translation>Type de palette : STD.  - 20 kg</translation>
    </message>
    <message>
        <source>Pallet type : </source>
        <translation>Type de palette : </translation>
    </message>
    <message>
        <source>Time under stacking load : </source>
        <translation>Durée sous charge de gerbage : </translation>
    </message>
    <message>
        <source>Days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Print coverage : </source>
        <translation>Couverture d’impression : </translation>
    </message>
    <message>
        <source>Relative humidity conditions : </source>
        <translation>Humidité relative : </translation>
    </message>
    <message>
        <source>Percentage of total weight carried by product : </source>
        <translation>Part de la charge portée par le produit : </translation>
    </message>
    <message>
        <source>Number of trips to final destination : </source>
        <translation>Nombre de trajets jusqu’au destinataire : </translation>
    </message>
    <message>
        <source>Type of handling used : </source>
        <translation>Type de manutention : </translation>
    </message>
    <message>
        <source>Safety factor : </source>
        <translation>Coefficient de sécurité : </translation>
    </message>
    <message>
        <source> TO 1</source>
        <translation> POUR 1</translation>
    </message>
    <message>
        <source>Board data : </source>
        <translation>Données papier : </translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source> TEST 1</source>
        <translation> TESTLINER 1</translation>
    </message>
    <message>
        <source> TEST 2</source>
        <translation> TESTLINER 2</translation>
    </message>
    <message>
        <source> TEST 3</source>
        <translation> TESTLINER 3</translation>
    </message>
    <message>
        <source> KRAFT</source>
        <translation> KRAFTLINER</translation>
    </message>
    <message>
        <source> Mottled White Kraft</source>
        <translation> Kraft blanc moucheté</translation>
    </message>
    <message>
        <source> Mottled White Test</source>
        <translation> Test blanc moucheté</translation>
    </message>
    <message>
        <source> White Top Kraft</source>
        <translation> Kraft à couche blanche</translation>
    </message>
    <message>
        <source> White Top Test</source>
        <translation> Test à couche blanche</translation>
    </message>
    <message>
        <source> Fully Bleached Kraft</source>
        <translation> Kraft entièrement blanchi</translation>
    </message>
    <message>
        <source> CHIP</source>
        <translation> CARTON GRIS</translation>
    </message>
    <message>
        <source> Fully Recycled Fluting</source>
        <translation> Cannelure 100 % recyclée</translation>
    </message>
    <message>
        <source> Semi-Chem Fluting</source>
        <translation> Cannelure mi-chimique</translation>
    </message>
    <message>
        <source>FLUTE WEIGHT</source>
        <translation>GRAMMAGE CANNELURE</translation>
    </message>
    <message>
        <source>B  Flute</source>
        <translation>Cannelure B</translation>
    </message>
    <message>
        <source>C  Flute</source>
        <translation>Cannelure C</translation>
    </message>
    <message>
        <source>BC  Flute</source>
        <translation>Cannelure BC</translation>
    </message>
    <message>
        <source>A  Flute</source>
        <translation>Cannelure A</translation>
    </message>
    <message>
        <source>E  Flute</source>
        <translation>Cannelure E</translation>
    </message>
    <message>
        <source>BA Flute</source>
        <translation>Cannelure BA</translation>
    </message>
    <message>
        <source>Test 1</source>
        <translation>Testliner 1</translation>
    </message>
    <message>
        <source>Test 2</source>
        <translation>Testliner 2</translation>
    </message>
    <message>
        <source>Test 3</source>
        <translation>Testliner 3</translation>
    </message>
    <message>
        <source>Test 4</source>
        <translation>Testliner 4</translation>
    </message>
    <message>
        <source>Kraft</source>
        <translation>Kraftliner</translation>
    </message>
    <message>
        <source>Chip</source>
        <translation>Carton gris</translation>
    </message>
    <message>
        <source>Fluting</source>
        <translation>Cannelure</translation>
    </message>
</context>
<context>
    <name>Comp1</name>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Introduction</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>General Details</source>
        <translation>Généralités</translation>
    </message>
    <message>
        <source>How and Why</source>
        <translation>Comment et pourquoi</translation>
    </message>
    <message>
        <source>Compression Estimation</source>
        <translation>Estimation de la compression (BCT)</translation>
    </message>
    <message>
        <source>Materials</source>
        <translation>Matériaux</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Open Case...</source>
        <translation>Ouvrir une caisse...</translation>
    </message>
    <message>
        <source>Save Case As...</source>
        <translation>Enregistrer la caisse sous...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Working Perm.</source>
        <translation>Périmètre utile</translation>
    </message>
    <message>
        <source>Case Weight</source>
        <translation>Poids de la caisse</translation>
    </message>
    <message>
        <source>Layers High</source>
        <translation>Couches en hauteur</translation>
    </message>
    <message>
        <source>Pallets High</source>
        <translation>Palettes gerbées</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Prt Coverage (%)</source>
        <translation>Couverture d&apos;impression (%)</translation>
    </message>
    <message>
        <source>Rel Humidity (%)</source>
        <translation>Humidité rel. (%)</translation>
    </message>
    <message>
        <source>Wgt on Prod (%)</source>
        <translation>Charge sur produit (%)</translation>
    </message>
    <message>
        <source>No. Trips</source>
        <translation>Nbre de trajets</translation>
    </message>
    <message>
        <source>Safety Factor</source>
        <translation>Coefficient de sécurité</translation>
    </message>
    <message>
        <source>Flute Type</source>
        <translation>Type de cannelure</translation>
    </message>
    <message>
        <source>Liner Types</source>
        <translation>Types de couverture</translation>
    </message>
    <message>
        <source>&amp;RE-CALC</source>
        <translation>&amp;RECALCULER</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>Hard copy of Details for file</source>
        <translation>Fiche détaillée pour le dossier</translation>
    </message>
    <message>
        <source>Add Additional Notes to Print-out</source>
        <translation>Ajouter des notes à l&apos;impression</translation>
    </message>
    <message>
        <source>Standard Customer&apos;s Letter</source>
        <translation>Lettre type au client</translation>
    </message>
    <message>
        <source>Bar Graph of Grades</source>
        <translation>Histogramme des qualités</translation>
    </message>
    <message>
        <source>Palletisation Sheet</source>
        <translation>Fiche de palettisation</translation>
    </message>
    <message>
        <source>&amp;GRADE</source>
        <translation>&amp;QUALITÉ</translation>
    </message>
    <message>
        <source>&amp;Special</source>
        <translation>&amp;Spécial</translation>
    </message>
    <message>
        <source>Show More Details</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>Flute height Info.</source>
        <translation>Info hauteur de cannelure</translation>
    </message>
    <message>
        <source>Conversion Info.</source>
        <translation>Info conversion</translation>
    </message>
    <message>
        <source>Show Pallet Layout</source>
        <translation>Plan de palettisation</translation>
    </message>
    <message>
        <source>Requirement Worksheet</source>
        <translation>Feuille de calcul de l&apos;exigence</translation>
    </message>
    <message>
        <source>Show Board and Cost</source>
        <translation>Carton ondulé et coût</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Conteneurs</translation>
    </message>
    <message>
        <source>Carrying Weights</source>
        <translation>Charges portées</translation>
    </message>
    <message>
        <source>Racking Systems</source>
        <translation>Systèmes de rayonnage</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>No. of Layers in Stack</source>
        <translation>Nbre de couches dans la pile</translation>
    </message>
    <message>
        <source>No. of Pallets in Stack</source>
        <translation>Nbre de palettes dans la pile</translation>
    </message>
    <message>
        <source>Time under Load</source>
        <translation>Durée sous charge</translation>
    </message>
    <message>
        <source>Print Coverage</source>
        <translation>Couverture d&apos;impression</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Weight Carry by Prod.</source>
        <translation>Charge portée par le produit</translation>
    </message>
    <message>
        <source>No. of Trips to Destination</source>
        <translation>Nbre de trajets jusqu&apos;à destination</translation>
    </message>
    <message>
        <source>Pallet Pattern</source>
        <translation>Plan de chargement</translation>
    </message>
    <message>
        <source>Type of Pallet Used</source>
        <translation>Type de palette utilisé</translation>
    </message>
    <message>
        <source>Type of Handling Used</source>
        <translation>Type de manutention</translation>
    </message>
    <message>
        <source>Graph Explained</source>
        <translation>Le graphique expliqué</translation>
    </message>
    <message>
        <source>More Help</source>
        <translation>Plus d&apos;aide</translation>
    </message>
    <message>
        <source>I/D:</source>
        <translation>Int. :</translation>
    </message>
    <message>
        <source>Working Permiter:</source>
        <translation>Périmètre utile :</translation>
    </message>
    <message>
        <source>L/W=</source>
        <translation>L/l=</translation>
    </message>
    <message>
        <source>P/D=</source>
        <translation>P/H=</translation>
    </message>
    <message>
        <source>Grade ECT=</source>
        <translation>ECT qualité=</translation>
    </message>
    <message>
        <source>Required ECT=</source>
        <translation>ECT requis=</translation>
    </message>
    <message>
        <source>Grade CFL=</source>
        <translation>BCT qualité=</translation>
    </message>
    <message>
        <source>Required CFL=</source>
        <translation>BCT requis=</translation>
    </message>
    <message>
        <source>Grade Safety Factor=</source>
        <translation>Sécurité de la qualité=</translation>
    </message>
    <message>
        <source>Customer&apos;s Details</source>
        <translation>Coordonnées du client</translation>
    </message>
    <message>
        <source>Case Weight (Kg)</source>
        <translation>Poids de la caisse (kg)</translation>
    </message>
    <message>
        <source>No. of Case Layers per Pallet</source>
        <translation>Nbre de couches par palette</translation>
    </message>
    <message>
        <source>Time Under Load (Days)</source>
        <translation>Durée sous charge (jours)</translation>
    </message>
    <message>
        <source>Print Coverage (%)</source>
        <translation>Couverture d&apos;impression (%)</translation>
    </message>
    <message>
        <source>Relative Humidity (%)</source>
        <translation>Humidité relative (%)</translation>
    </message>
    <message>
        <source>Weight Carried by Product (%)</source>
        <translation>Charge portée par le produit (%)</translation>
    </message>
    <message>
        <source>Number of Trips to Final Delivery Point</source>
        <translation>Nbre de trajets jusqu&apos;au destinataire</translation>
    </message>
    <message>
        <source>Safety Factor ( to 1)</source>
        <translation>Coefficient de sécurité (pour 1)</translation>
    </message>
    <message>
        <source>Pallet Patten</source>
        <translation>Plan de chargement</translation>
    </message>
    <message>
        <source>Type of Pallet</source>
        <translation>Type de palette</translation>
    </message>
    <message>
        <source>Type of Handling</source>
        <translation>Manutention</translation>
    </message>
    <message>
        <source>Interlocking</source>
        <translation>Croisé</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>En colonne</translation>
    </message>
    <message>
        <source>STD (20Kg)</source>
        <translation>STD (20 kg)</translation>
    </message>
    <message>
        <source>GKN (34Kg)</source>
        <translation>GKN (34 kg)</translation>
    </message>
    <message>
        <source>Other Type</source>
        <translation>Autre type</translation>
    </message>
    <message>
        <source>Hand</source>
        <translation>Manuelle</translation>
    </message>
    <message>
        <source>Machine</source>
        <translation>Mécanique</translation>
    </message>
    <message>
        <source>0200 Series Compression Estimation - Orlenby 25/2/96</source>
        <translation>Estimation de la compression série 0200 – Orlenby 25/2/96</translation>
    </message>
    <message>
        <source>Entries changed: choose RE-CALC</source>
        <translation>Saisies modifiées : choisissez RECALCULER</translation>
    </message>
    <message>
        <source>The results do not follow the entries; choose RE-CALC</source>
        <translation>Les résultats ne suivent pas les saisies ; choisissez RECALCULER</translation>
    </message>
    <message>
        <source>Not strong enough for Required CFL</source>
        <translation>Pas assez résistant pour le BCT requis</translation>
    </message>
    <message>
        <source>The board shown does not carry the required load</source>
        <translation>Le carton affiché ne porte pas la charge requise</translation>
    </message>
    <message>
        <source>This field holds whole numbers from -32768 to 32767; it now reads%1.</source>
        <translation>Ce champ contient des nombres entiers de -32768 à 32767 ; il indique maintenant%1.</translation>
    </message>
    <message>
        <source>Print out Results?</source>
        <translation>Imprimer les résultats ?</translation>
    </message>
    <message>
        <source>Compression Calculation</source>
        <translation>Calcul de compression</translation>
    </message>
    <message>
        <source>The case cannot be saved as it stands, for it could not be opened again:<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>La caisse ne peut être enregistrée telle quelle, car elle ne pourrait pas être rouverte :<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Save Case As</source>
        <translation>Enregistrer la caisse sous</translation>
    </message>
    <message>
        <source>The case has changed since it was kept in %1.<byte value="xd"/>
<byte value="xd"/>
Save the changes?</source>
        <translation>La caisse a changé depuis son enregistrement dans %1.<byte value="xd"/>
<byte value="xd"/>
Enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>worksheet method</source>
        <translation>méthode de la feuille de calcul</translation>
    </message>
    <message>
        <source>printing...</source>
        <translation>impression...</translation>
    </message>
    <message>
        <source>The results shown were worked out before the entries last changed.<byte value="xd"/>
<byte value="xd"/>
RE-CALC before printing? RE-CALC works the requirement out again and searches the grade again, in place of one chosen by GRADE.</source>
        <translation>Les résultats affichés ont été calculés avant la dernière modification des saisies.<byte value="xd"/>
<byte value="xd"/>
RECALCULER avant d’imprimer ? RECALCULER détermine à nouveau l’exigence et recherche de nouveau la qualité, au lieu de celle choisie par QUALITÉ.</translation>
    </message>
    <message>
        <source>Language and Numbers...</source>
        <translation>Langue et nombres...</translation>
    </message>
</context>
<context>
    <name>CustomerLetter</name>
    <message>
        <source>Customer&apos;s Reference</source>
        <translation>Référence du client</translation>
    </message>
    <message>
        <source> *** PLEASE TYPE ON HEADED PAPER &amp; SEND TO CUSTOMER WITH QUOTE ***</source>
        <translation> *** À SAISIR SUR PAPIER À EN-TÊTE ET À ENVOYER AVEC LE DEVIS ***</translation>
    </message>
    <message>
        <source>Dear</source>
        <translation>Madame, Monsieur,</translation>
    </message>
    <message>
        <source>Please find enclosed a quotation for specification number</source>
        <translation>Veuillez trouver ci-joint notre offre pour la spécification n°</translation>
    </message>
    <message>
        <source>In calculating the  required  board  grade  for  the  pack  I used the </source>
        <translation>Pour calculer la qualité de carton nécessaire à l’emballage, je me suis </translation>
    </message>
    <message>
        <source>following information:</source>
        <translation>appuyé sur les données suivantes :</translation>
    </message>
    <message>
        <source>Ref : </source>
        <translation>Réf. : </translation>
    </message>
    <message>
        <source>Please see attached sheet for palletisation layout.</source>
        <translation>Le plan de palettisation figure sur la feuille jointe.</translation>
    </message>
    <message>
        <source>Recommended minimum board ECT =</source>
        <translation>ECT minimal recommandé du carton =</translation>
    </message>
    <message>
        <source>Assuming that these  conditions  do  not  vary,  then  the pack should </source>
        <translation>Si ces conditions ne varient pas, l’emballage devrait </translation>
    </message>
    <message>
        <source>provide the necessary compression strength.</source>
        <translation>offrir la résistance à la compression nécessaire.</translation>
    </message>
    <message>
        <source>Naturally, I have assumed that  standard, good warehousing and packing </source>
        <translation>J’ai naturellement supposé que de bonnes conditions et procédures </translation>
    </message>
    <message>
        <source>conditions and procedures will be used at all times.</source>
        <translation>d’entreposage et d’emballage seront appliquées en permanence.</translation>
    </message>
    <message>
        <source>The required board strength was calculated using the McKee method.</source>
        <translation>La résistance requise a été calculée selon la méthode de McKee.</translation>
    </message>
    <message>
        <source>Please do not hesitate to contact me if you have any queries.</source>
        <translation>Je reste à votre disposition pour toute question.</translation>
    </message>
    <message>
        <source>                           Yours sincerely,</source>
        <translation>                           Veuillez agréer mes salutations distinguées.</translation>
    </message>
    <message>
        <source>customer letter</source>
        <translation>lettre au client</translation>
    </message>
</context>
<context>
    <name>EstimationReport</name>
    <message>
        <source>Customer&apos;s Name</source>
        <translation>Nom du client</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>                              COMPRESSION ESTIMATION</source>
        <translation>                              ESTIMATION DE LA COMPRESSION</translation>
    </message>
    <message>
        <source>Cusomer : </source>
        <translation>Client : </translation>
    </message>
    <message>
        <source>Ref : </source>
        <translation>Réf. : </translation>
    </message>
    <message>
        <source>Date : </source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>Notes on working perimeter/palletisation:</source>
        <translation>Notes sur le périmètre utile et la palettisation :</translation>
    </message>
    <message>
        <source>Other notes:</source>
        <translation>Autres notes :</translation>
    </message>
    <message>
        <source>Recommended Grade =</source>
        <translation>Qualité recommandée =</translation>
    </message>
    <message>
        <source>Minimum ECT=</source>
        <translation>ECT minimal=</translation>
    </message>
    <message>
        <source>Required ECT=</source>
        <translation>ECT requis=</translation>
    </message>
    <message>
        <source>Grade CFL=</source>
        <translation>BCT qualité=</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>Required CFL=</source>
        <translation>BCT requis=</translation>
    </message>
    <message>
        <source>Grade safety factor = </source>
        <translation>Coefficient de sécurité de la qualité = </translation>
    </message>
    <message>
        <source> to 1</source>
        <translation> pour 1</translation>
    </message>
    <message>
        <source>estimation report</source>
        <translation>fiche d’estimation</translation>
    </message>
</context>
<context>
    <name>GradeDialog</name>
    <message>
        <source>I/D: %1 X %2 X %3<byte value="xd"/>
 Working perimeter =%4mm<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Int. : %1 X %2 X %3<byte value="xd"/>
 Périmètre utile =%4mm<byte value="xd"/>
<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>No crush values are held for%1. Please choose another paper.</source>
        <translation>Aucune valeur d’écrasement n’est connue pour%1. Choisissez un autre papier.</translation>
    </message>
    <message>
        <source>No crush value is held for %1 %2. Please choose another grade.</source>
        <translation>Aucune valeur d’écrasement n’est connue pour %1 %2. Choisissez un autre grammage.</translation>
    </message>
    <message>
        <source>FLUTE TYPE</source>
        <translation>TYPE DE CANNELURE</translation>
    </message>
    <message>
        <source>OUTER LINER</source>
        <translation>COUVERTURE EXTÉRIEURE</translation>
    </message>
    <message>
        <source>INNER LINER</source>
        <translation>COUVERTURE INTÉRIEURE</translation>
    </message>
    <message>
        <source>Flute Type</source>
        <translation>Papier de cannelure</translation>
    </message>
    <message>
        <source>CENTRE LINER</source>
        <translation>COUVERTURE CENTRALE</translation>
    </message>
</context>
<context>
    <name>GradeSummary</name>
    <message>
        <source> Grade =</source>
        <translation> Qualité =</translation>
    </message>
    <message>
        <source>ECT =</source>
        <translation>ECT =</translation>
    </message>
    <message>
        <source>CFL =</source>
        <translation>BCT =</translation>
    </message>
    <message>
        <source>kg  } Grade safety factor =</source>
        <translation>kg  } Coefficient de sécurité de la qualité =</translation>
    </message>
    <message>
        <source>to 1</source>
        <translation>pour 1</translation>
    </message>
    <message>
        <source>grade summary</source>
        <translation>résumé de la qualité</translation>
    </message>
</context>
<context>
    <name>HelpFileSearch</name>
    <message>
        <source>Vantrel.HLP not found in your path.
<byte value="xd"/>
<byte value="xd"/>Windows searches your PATH environment variable for help files, so you need to copy Vantrel.HLP to a directory included in your PATH if you wish to obtain help while running Vantrel.</source>
        <translation>Vantrel.HLP est introuvable dans votre chemin d’accès.
<byte value="xd"/>
<byte value="xd"/>Windows cherche les fichiers d’aide par la variable d’environnement PATH ; copiez Vantrel.HLP dans un dossier de votre PATH pour disposer de l’aide en travaillant avec Vantrel.</translation>
    </message>
    <message>
        <source>Sorry More Vantrel help not available</source>
        <translation>Désolé, l’aide de Vantrel n’est pas disponible</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>Vantrel Help</source>
        <translation>Aide de Vantrel</translation>
    </message>
    <message>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Topics</source>
        <translation>Rubriques</translation>
    </message>
    <message>
        <source>&lt;h1&gt;Topic not found&lt;/h1&gt;&lt;p&gt;The help file has no topic %1.&lt;/p&gt;</source>
        <translation>&lt;h1&gt;Rubrique introuvable&lt;/h1&gt;&lt;p&gt;Le fichier d’aide n’a pas de rubrique %1.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h1&gt;No help file&lt;/h1&gt;&lt;p&gt;Vantrel found no help file. It looked for it in these places, in this order:&lt;/p&gt;&lt;ul&gt;</source>
        <translation>&lt;h1&gt;Pas de fichier d’aide&lt;/h1&gt;&lt;p&gt;Vantrel n’a trouvé aucun fichier d’aide. Il l’a cherché à ces endroits, dans cet ordre :&lt;/p&gt;&lt;ul&gt;</translation>
    </message>
    <message>
        <source>&lt;/ul&gt;&lt;p&gt;Copy vantrel.hlp into one of these folders, or install Vantrel again, to read its help.&lt;/p&gt;</source>
        <translation>&lt;/ul&gt;&lt;p&gt;Copiez vantrel.hlp dans l’un de ces dossiers, ou réinstallez Vantrel, pour lire son aide.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The help file could not be read: %1&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier d’aide n’a pas pu être lu : %1&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>LanguageChoice</name>
    <message>
        <source>Language and Numbers</source>
        <translation>Langue et nombres</translation>
    </message>
    <message>
        <source>As the system&apos;s</source>
        <translation>Celle du système</translation>
    </message>
    <message>
        <source>As the system writes them</source>
        <translation>Comme le système les écrit</translation>
    </message>
    <message>
        <source>12.5, a decimal point</source>
        <translation>12.5, point décimal</translation>
    </message>
    <message>
        <source>12,5, a decimal comma</source>
        <translation>12,5, virgule décimale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Both take effect when Vantrel starts again.</source>
        <translation>Les deux s’appliquent au prochain démarrage de Vantrel.</translation>
    </message>
</context>
<context>
    <name>MoreDetailsTexts</name>
    <message>
        <source>L/W = </source>
        <translation>L/l = </translation>
    </message>
    <message>
        <source>Wrk P / D = </source>
        <translation>Pér. u. / H = </translation>
    </message>
    <message>
        <source>Approx Stack Height =%1  (%2 with pallet)</source>
        <translation>Hauteur de pile env. =%1  (%2 avec palette)</translation>
    </message>
    <message>
        <source>Standard SF = </source>
        <translation>CS standard = </translation>
    </message>
    <message>
        <source>Simple SF (Optimum 5 to 1 min) =</source>
        <translation>CS simple (optimum 5 pour 1 min.) =</translation>
    </message>
    <message>
        <source>Max Possible No. per pallet (1200x1000)=</source>
        <translation>Nombre max. par palette (1200x1000)=</translation>
    </message>
</context>
<context>
    <name>NewCase</name>
    <message>
        <source>Case layers per pallet stack</source>
        <translation>Couches de caisses par pile de palettes</translation>
    </message>
    <message>
        <source>How high?</source>
        <translation>Quelle hauteur ?</translation>
    </message>
    <message>
        <source>A stack can have at most 32767 case layers.</source>
        <translation>Une pile compte au plus 32767 couches de caisses.</translation>
    </message>
    <message>
        <source>If you&apos;re not going to stack any cases on top of it, what do you need me for?</source>
        <translation>Si vous ne comptez rien gerber dessus, à quoi vous servirais-je ?</translation>
    </message>
    <message>
        <source>Hey pillock!</source>
        <translation>Hé, patate !</translation>
    </message>
    <message>
        <source>Case Weight (Kg)</source>
        <translation>Poids de la caisse (kg)</translation>
    </message>
    <message>
        <source>What weight?</source>
        <translation>Quel poids ?</translation>
    </message>
    <message>
        <source>Stack Time (DAYS)</source>
        <translation>Durée de stockage (JOURS)</translation>
    </message>
    <message>
        <source>How long?</source>
        <translation>Combien de temps ?</translation>
    </message>
</context>
<context>
    <name>NumberText</name>
    <message>
        <source> n/a</source>
        <translation> n.d.</translation>
    </message>
</context>
<context>
    <name>Numbers</name>
    <message>
        <source>&quot;%1&quot; is not a number: decimals are written with a comma, as in 12,5.</source>
        <translation>« %1 » n’est pas un nombre : les décimales s’écrivent avec une virgule, comme dans 12,5.</translation>
    </message>
</context>
<context>
    <name>PalletLayout</name>
    <message>
        <source>Pallet Layout</source>
        <translation>Plan de palettisation</translation>
    </message>
    <message>
        <source>First layer</source>
        <translation>Première couche</translation>
    </message>
    <message>
        <source>Second layer, the mirror image of the first</source>
        <translation>Deuxième couche, image miroir de la première</translation>
    </message>
    <message>
        <source>Layer 2, the mirror image</source>
        <translation>Couche 2, image miroir</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Couche 1</translation>
    </message>
    <message>
        <source>Another size</source>
        <translation>Autre dimension</translation>
    </message>
    <message>
        <source>From %1 to %2 mm</source>
        <translation>De %1 à %2 mm</translation>
    </message>
    <message>
        <source>Pallet length</source>
        <translation>Longueur de la palette</translation>
    </message>
    <message>
        <source>Pallet width</source>
        <translation>Largeur de la palette</translation>
    </message>
    <message>
        <source>Overhang on each side</source>
        <translation>Débord de chaque côté</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Overhang on each side, up to %1 mm</source>
        <translation>Débord de chaque côté, jusqu’à %1 mm</translation>
    </message>
    <message>
        <source>Cases per layer on each pallet</source>
        <translation>Caisses par couche sur chaque palette</translation>
    </message>
    <message>
        <source>Working out the layer...</source>
        <translation>Calcul de la couche...</translation>
    </message>
    <message>
        <source>%1 cases on a %2 mm pallet</source>
        <translation>%1 caisses sur une palette de %2 mm</translation>
    </message>
</context>
<context>
    <name>PalletLoadTexts</name>
    <message>
        <source>Case footprint</source>
        <translation>Empreinte de la caisse</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Pallet</source>
        <translation>Palette</translation>
    </message>
    <message>
        <source>Overhang on each side</source>
        <translation>Débord de chaque côté</translation>
    </message>
    <message>
        <source>Cases per layer</source>
        <translation>Caisses par couche</translation>
    </message>
    <message>
        <source>Most any layer can hold</source>
        <translation>Maximum possible par couche</translation>
    </message>
    <message>
        <source>: the best possible</source>
        <translation> : le meilleur possible</translation>
    </message>
    <message>
        <source>Pallet covered</source>
        <translation>Surface de palette couverte</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Cases per pallet</source>
        <translation>Caisses par palette</translation>
    </message>
    <message>
        <source>Load height</source>
        <translation>Hauteur de charge</translation>
    </message>
    <message>
        <source>%1 mm, %2 mm with the pallet</source>
        <translation>%1 mm, %2 mm avec la palette</translation>
    </message>
    <message>
        <source>Gross weight</source>
        <translation>Poids brut</translation>
    </message>
    <message>
        <source>%1 kg with the pallet</source>
        <translation>%1 kg avec la palette</translation>
    </message>
    <message>
        <source>Usual maximum height</source>
        <translation>Hauteur maximale usuelle</translation>
    </message>
    <message>
        <source>%1 mm with the pallet: %2</source>
        <translation>%1 mm avec la palette : %2</translation>
    </message>
    <message>
        <source>the load stays under it</source>
        <translation>la charge reste en dessous</translation>
    </message>
    <message>
        <source>the load stands above it</source>
        <translation>la charge dépasse</translation>
    </message>
    <message>
        <source>column: every layer is the same</source>
        <translation>en colonne : toutes les couches identiques</translation>
    </message>
    <message>
        <source>interlocking, but the layer is its own mirror image: every layer is the same</source>
        <translation>croisé, mais la couche est sa propre image miroir : toutes les couches identiques</translation>
    </message>
    <message>
        <source>interlocking: every second layer is the mirror image</source>
        <translation>croisé : une couche sur deux en miroir</translation>
    </message>
    <message>
        <source>Layers on each other</source>
        <translation>Couches superposées</translation>
    </message>
</context>
<context>
    <name>PalletSheet</name>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Ref</source>
        <translation>Réf.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Case internal dimensions</source>
        <translation>Dimensions intérieures de la caisse</translation>
    </message>
    <message>
        <source>Board grade</source>
        <translation>Qualité du carton</translation>
    </message>
    <message>
        <source>Board data</source>
        <translation>Données papier</translation>
    </message>
    <message>
        <source>Requirement</source>
        <translation>Exigence</translation>
    </message>
    <message>
        <source>PALLETISATION LAYOUT</source>
        <translation>PLAN DE PALETTISATION</translation>
    </message>
    <message>
        <source>Layer 1</source>
        <translation>Couche 1</translation>
    </message>
    <message>
        <source>Layer 2, the mirror image</source>
        <translation>Couche 2, image miroir</translation>
    </message>
    <message>
        <source>Palletisation sheet</source>
        <translation>Fiche de palettisation</translation>
    </message>
</context>
<context>
    <name>PrintDocument</name>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>print-out</source>
        <translation>impression</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>A case was not saved when the program last ended: the changes to %1 were kept.<byte value="xd"/>
<byte value="xd"/>
Open the case with those changes? You can then save them.</source>
        <translation>Une caisse n’a pas été enregistrée à la dernière fermeture du programme : les modifications de %1 ont été conservées.<byte value="xd"/>
<byte value="xd"/>
Ouvrir la caisse avec ces modifications ? Vous pourrez ensuite les enregistrer.</translation>
    </message>
</context>
<context>
    <name>QtBarChart</name>
    <message>
        <source> kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source>Bar graph of grades</source>
        <translation>Histogramme des qualités</translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Vantrel cases (*.vantrel.csv)</source>
        <translation>Caisses Vantrel (*.vantrel.csv)</translation>
    </message>
    <message>
        <source>Case lists (*.csv)</source>
        <translation>Listes de caisses (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open Case</source>
        <translation>Ouvrir une caisse</translation>
    </message>
    <message>
        <source>Save Case As</source>
        <translation>Enregistrer la caisse sous</translation>
    </message>
</context>
<context>
    <name>ReferenceMessages</name>
    <message>
        <source>Average I/D height of a International shipping Container = 2400mm</source>
        <translation>Hauteur intérieure moyenne d’un conteneur maritime international = 2400 mm</translation>
    </message>
    <message>
        <source>Containers</source>
        <translation>Conteneurs</translation>
    </message>
    <message>
        <source>The optimum carrying weight for a man is between 5Kg and 25Kg. Below or above this weight damage is likely to occur, since the pack will tend to be thrown or dropped.</source>
        <translation>Le poids optimal porté par une personne se situe entre 5 kg et 25 kg. En deçà ou au-delà, les dommages sont probables, car l’emballage sera plutôt lancé ou lâché.</translation>
    </message>
    <message>
        <source>Carrying Weights for a Man</source>
        <translation>Charges portées par une personne</translation>
    </message>
    <message>
        <source>Average height of a racking system = 1350mm. This usually gives a max usable height from deck of pallet of about 1220mm.</source>
        <translation>Hauteur moyenne d’un rayonnage = 1350 mm, ce qui laisse en général une hauteur utile d’environ 1220 mm au-dessus du plancher de la palette.</translation>
    </message>
    <message>
        <source>Racking Systems</source>
        <translation>Systèmes de rayonnage</translation>
    </message>
    <message>
        <source>Enter the weight of the filled pack in Kilograms.</source>
        <translation>Saisissez le poids de l’emballage rempli en kilogrammes.</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Enter the number of layers of packs stacked one on top of the other, on the pallet.</source>
        <translation>Saisissez le nombre de couches d’emballages superposées sur la palette.</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Enter the number of complete Pallets of packs stacked one on top of the other, in the final load.</source>
        <translation>Saisissez le nombre de palettes complètes gerbées les unes sur les autres dans le chargement.</translation>
    </message>
    <message>
        <source>Pallets High</source>
        <translation>Palettes gerbées</translation>
    </message>
    <message>
        <source>Enter the time under stacking load. There is a logorithmic relationship between CFL and required compression strength.</source>
        <translation>Saisissez la durée sous charge de gerbage. La relation entre le BCT et la résistance à la compression requise est logarithmique.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Enter percentage of print coverage over the working perimeter.</source>
        <translation>Saisissez le pourcentage de couverture d’impression sur le périmètre utile.</translation>
    </message>
    <message>
        <source>Print Coverage</source>
        <translation>Couverture d’impression</translation>
    </message>
    <message>
        <source>Enter the Relative Humidity figure that the case will be spending the greatest amount of time in. The maximum normally encountered in Britain is 90%. This would be in a field in Winter. Use 80% for a normal unheated warehouse.</source>
        <translation>Saisissez l’humidité relative dans laquelle la caisse passera le plus de temps. Le maximum habituel en Grande-Bretagne est de 90 % : en plein champ l’hiver. Prenez 80 % pour un entrepôt ordinaire non chauffé.</translation>
    </message>
    <message>
        <source>Relative Humidity</source>
        <translation>Humidité relative</translation>
    </message>
    <message>
        <source>Enter the percentage of the weight carried by the product.  Glass and Tins will carry a lot of the weight.</source>
        <translation>Saisissez le pourcentage de la charge porté par le produit. Le verre et les boîtes métalliques en portent une grande part.</translation>
    </message>
    <message>
        <source>Weight Carried by Product</source>
        <translation>Charge portée par le produit</translation>
    </message>
    <message>
        <source>Enter the number of trips the pack goes through until reaching its final destination. (Not implimented in this version of Vantrel)</source>
        <translation>Saisissez le nombre de trajets de l’emballage jusqu’à sa destination. (Non disponible dans cette version de Vantrel)</translation>
    </message>
    <message>
        <source>Number of Trips</source>
        <translation>Nombre de trajets</translation>
    </message>
    <message>
        <source>Enter the Safety factor that you wish applied to the calculation. NEVER use a safety factor of less than 2. The safety factor should be increased for export packs or packs where the distribution chain can not be guaranteed.</source>
        <translation>Saisissez le coefficient de sécurité à appliquer au calcul. N’utilisez JAMAIS un coefficient inférieur à 2. Augmentez-le pour les emballages d’exportation ou lorsque la chaîne de distribution n’est pas garantie.</translation>
    </message>
    <message>
        <source>Safety Factor</source>
        <translation>Coefficient de sécurité</translation>
    </message>
    <message>
        <source>Enter the type of pallet pattern used. Column stacking is far stronger. Interlocking pallet patterns increase the amount of strength required by about 30%.</source>
        <translation>Saisissez le plan de chargement utilisé. Le gerbage en colonne est bien plus résistant. Les plans croisés augmentent la résistance requise d’environ 30 %.</translation>
    </message>
    <message>
        <source>Pallet Pattern</source>
        <translation>Plan de chargement</translation>
    </message>
    <message>
        <source>Enter the type of pallet to be used. The main difference is weight.</source>
        <translation>Saisissez le type de palette utilisé. La principale différence est le poids.</translation>
    </message>
    <message>
        <source>Pallet Type</source>
        <translation>Type de palette</translation>
    </message>
    <message>
        <source>Enter the type of handling used. (Not implimented in this version of Vantrel)</source>
        <translation>Saisissez le type de manutention. (Non disponible dans cette version de Vantrel)</translation>
    </message>
    <message>
        <source>Type of Handling</source>
        <translation>Type de manutention</translation>
    </message>
    <message>
        <source>1st Bar shows REQCFL (required Case failure load)<byte value="xd"/>
2nd Bar shows GRDCFL (Grade Case failure load)<byte value="xd"/>
Other 3 bars show comparitive grade strengths for 115K/T3/B, 175K/T3/C &amp; 115K/115T4/115T3/BC.</source>
        <translation>1re barre : REQCFL (BCT requis)<byte value="xd"/>
2e barre : GRDCFL (BCT de la qualité)<byte value="xd"/>
Les 3 autres barres montrent, pour comparaison, la résistance des qualités 115K/T3/B, 175K/T3/C et 115K/115T4/115T3/BC.</translation>
    </message>
    <message>
        <source>Graph Explianation</source>
        <translation>Le graphique expliqué</translation>
    </message>
    <message>
        <source>Extract from BS1133 Section 7.5
<byte value="xd"/>
<byte value="xd"/>BSI Flute Hgt &apos;A&apos;=4.5-4.7.  Flutes/Mtr=105-125
<byte value="xd"/>BSI Flute Hgt &apos;B&apos;=2.1-2.9.  Flutes/Mtr=150-185
<byte value="xd"/>BSI Flute Hgt &apos;C&apos;=3.5-3.7.  Flutes/Mtr=120-145
<byte value="xd"/>BSI Flute Hgt &apos;E&apos;=1.1-1.2.  Flutes/Mtr=290-320
<byte value="xd"/>
<byte value="xd"/>Program Flute Heights: B=2.24  C=3.40  BC=5.64</source>
        <translation>Extrait de la BS1133, section 7.5
<byte value="xd"/>
<byte value="xd"/>Hauteur de cannelure BSI &apos;A&apos;=4,5-4,7.  Cannelures/m=105-125
<byte value="xd"/>Hauteur de cannelure BSI &apos;B&apos;=2,1-2,9.  Cannelures/m=150-185
<byte value="xd"/>Hauteur de cannelure BSI &apos;C&apos;=3,5-3,7.  Cannelures/m=120-145
<byte value="xd"/>Hauteur de cannelure BSI &apos;E&apos;=1,1-1,2.  Cannelures/m=290-320
<byte value="xd"/>
<byte value="xd"/>Hauteurs de cannelure du programme : B=2,24  C=3,40  BC=5,64</translation>
    </message>
    <message>
        <source>British Standards Inst. Flute Height Details</source>
        <translation>Hauteurs de cannelure selon la British Standards Institution</translation>
    </message>
    <message>
        <source>1 lb/ins = 6.8948 Kpa
<byte value="xd"/>1 Kg * 9.81 = 1 Kpa
<byte value="xd"/>1 Kg / 101.9368 = 1 KN
<byte value="xd"/>1 KN * 1000 = 1 Kpa
<byte value="xd"/>KPa * 0.1451 = lb/sq in.
<byte value="xd"/>GSM * 0.2048 = lb/sq ft.
<byte value="xd"/>GSM * 1.5 = Microns</source>
        <translation>1 lb/ins = 6,8948 Kpa
<byte value="xd"/>1 Kg * 9,81 = 1 Kpa
<byte value="xd"/>1 Kg / 101,9368 = 1 KN
<byte value="xd"/>1 KN * 1000 = 1 Kpa
<byte value="xd"/>KPa * 0,1451 = lb/sq in.
<byte value="xd"/>g/m² * 0,2048 = lb/sq ft.
<byte value="xd"/>g/m² * 1,5 = µm</translation>
    </message>
    <message>
        <source>Conversion Factors</source>
        <translation>Facteurs de conversion</translation>
    </message>
</context>
<context>
    <name>ReportDate</name>
    <message>
        <source>%1/%2/%3</source>
        <translation>%1/%2/%3</translation>
    </message>
</context>
<context>
    <name>RequiredLoad</name>
    <message>
        <source>Required CFL by the industry&apos;s worksheet (Fibre Box Handbook), not the built-in curves</source>
        <translation>BCT requis selon la feuille de calcul de la profession (Fibre Box Handbook), non selon les courbes intégrées</translation>
    </message>
</context>
<context>
    <name>RequirementComparison</name>
    <message>
        <source>÷ %1 kept</source>
        <translation>÷ %1 conservé</translation>
    </message>
    <message>
        <source>no rows</source>
        <translation>aucune ligne</translation>
    </message>
    <message>
        <source>the %1 row</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>before the %1 row</source>
        <translation>avant la ligne %1</translation>
    </message>
    <message>
        <source>between the %1 and %2 rows</source>
        <translation>entre les lignes %1 et %2</translation>
    </message>
    <message>
        <source>after the %1 row</source>
        <translation>après la ligne %1</translation>
    </message>
    <message>
        <source>none of the ladder</source>
        <translation>aucune de la gamme</translation>
    </message>
    <message>
        <source> Kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source> kg</source>
        <translation> kg</translation>
    </message>
    <message>
        <source> days</source>
        <translation> jours</translation>
    </message>
    <message>
        <source>Load on the bottom case</source>
        <translation>Charge sur la caisse du bas</translation>
    </message>
    <message>
        <source>Time under load, %1 days</source>
        <translation>Durée sous charge, %1 jours</translation>
    </message>
    <message>
        <source>Relative humidity, %1 %</source>
        <translation>Humidité relative, %1 %</translation>
    </message>
    <message>
        <source>Stacking, interlocking</source>
        <translation>Gerbage croisé</translation>
    </message>
    <message>
        <source>Stacking, column</source>
        <translation>Gerbage en colonne</translation>
    </message>
    <message>
        <source>Print coverage, %1 %</source>
        <translation>Couverture d’impression, %1 %</translation>
    </message>
    <message>
        <source>1 − the built-in print loss</source>
        <translation>1 − la perte d’impression intégrée</translation>
    </message>
    <message>
        <source>Overhang, %1 mm</source>
        <translation>Débord, %1 mm</translation>
    </message>
    <message>
        <source>not taken in</source>
        <translation>non pris en compte</translation>
    </message>
    <message>
        <source>Safety factor</source>
        <translation>Coefficient de sécurité</translation>
    </message>
    <message>
        <source>Product carries %1 %</source>
        <translation>Le produit porte %1 %</translation>
    </message>
    <message>
        <source>Required CFL</source>
        <translation>BCT requis</translation>
    </message>
    <message>
        <source>Recommended grade</source>
        <translation>Qualité recommandée</translation>
    </message>
    <message>
        <source>the Fibre Box Handbook&apos;s environmental factors, after Kellicutt &amp; Landt</source>
        <translation>les facteurs d’environnement du Fibre Box Handbook, d’après Kellicutt &amp; Landt</translation>
    </message>
    <message>
        <source>the [worksheet] of the board catalogue %1</source>
        <translation>la section [worksheet] du catalogue papier %1</translation>
    </message>
</context>
<context>
    <name>RequirementWorksheet</name>
    <message>
        <source>Most layers per pallet</source>
        <translation>Couches par palette au plus</translation>
    </message>
    <message>
        <source>Most pallets high</source>
        <translation>Palettes gerbées au plus</translation>
    </message>
    <message>
        <source>Most days under load</source>
        <translation>Jours sous charge au plus</translation>
    </message>
    <message>
        <source>Requirement Worksheet</source>
        <translation>Feuille de calcul de l’exigence</translation>
    </message>
    <message>
        <source>The requirement, two ways</source>
        <translation>L’exigence, de deux façons</translation>
    </message>
    <message>
        <source>Built-in curves</source>
        <translation>Courbes intégrées</translation>
    </message>
    <message>
        <source>Worksheet</source>
        <translation>Feuille de calcul</translation>
    </message>
    <message>
        <source>This case is worked out by</source>
        <translation>Cette caisse est calculée par</translation>
    </message>
    <message>
        <source>the built-in curves</source>
        <translation>les courbes intégrées</translation>
    </message>
    <message>
        <source>the worksheet</source>
        <translation>la feuille de calcul</translation>
    </message>
    <message>
        <source>What the board shown carries, the other entries as they are</source>
        <translation>Ce que porte le carton affiché, les autres saisies telles quelles</translation>
    </message>
    <message>
        <source>The boards of the ladder</source>
        <translation>Les cartons de la gamme</translation>
    </message>
    <message>
        <source>Grade</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Grade CFL</source>
        <translation>BCT de la qualité</translation>
    </message>
    <message>
        <source>Safety factor</source>
        <translation>Coefficient de sécurité</translation>
    </message>
    <message>
        <source>Most layers</source>
        <translation>Couches au plus</translation>
    </message>
    <message>
        <source>, by the built-in curves</source>
        <translation>, par les courbes intégrées</translation>
    </message>
    <message>
        <source>, by the worksheet</source>
        <translation>, par la feuille de calcul</translation>
    </message>
    <message>
        <source>The worksheet&apos;s shares: %1.</source>
        <translation>Parts de la feuille de calcul : %1.</translation>
    </message>
    <message>
        <source> Kg</source>
        <translation> kg</translation>
    </message>
</context>
<context>
    <name>ResultTexts</name>
    <message>
        <source>The board shown does not carry the required load: its Grade CFL is%1 Kg, the Required CFL%2 Kg.<byte value="xd"/>
<byte value="xd"/>
Print it all the same?</source>
        <translation>Le carton affiché ne porte pas la charge requise : son BCT qualité est de%1 kg, le BCT requis de%2 kg.<byte value="xd"/>
<byte value="xd"/>
L’imprimer quand même ?</translation>
    </message>
    <message>
        <source>Kg</source>
        <translation>kg</translation>
    </message>
</context>
<context>
    <name>RunProgram</name>
    <message>
        <source>Board catalogue</source>
        <translation>Catalogue papier</translation>
    </message>
    <message>
        <source>The board catalogue cannot be used.<byte value="xd"/>
<byte value="xd"/>
Go on with the built-in board data?</source>
        <translation>Le catalogue papier est inutilisable.<byte value="xd"/>
<byte value="xd"/>
Continuer avec les données papier intégrées ?</translation>
    </message>
    <message>
        <source>built-in board data</source>
        <translation>données papier intégrées</translation>
    </message>
</context>
<context>
    <name>StackingOptions</name>
    <message>
        <source>pallet weight (kg)</source>
        <translation>poids de la palette (kg)</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <source>About Vantrel</source>
        <translation>À propos de Vantrel</translation>
    </message>
    <message>
        <source>Board data from %1</source>
        <translation>Données papier de %1</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Vantrel Version  11 - 0200 series corrugated box compression estimation program.</source>
        <translation>Vantrel version  11 – estimation de la compression des caisses en carton ondulé de la série 0200.</translation>
    </message>
</context>
<context>
    <name>about2</name>
    <message>
        <source>About Vantrel</source>
        <translation>À propos de Vantrel</translation>
    </message>
    <message>
        <source>This program is principally designed for use in modelling the compressive characteristics of FEFCO 0200 series type cases. However, by altering the Working Perimeter value other design types can be accommodated. A certain amount of empirical data gathering, before attempting to model the characteristics of a die-cut design, is a good idea.</source>
        <translation>Ce programme modélise avant tout la résistance à la compression des caisses de la série FEFCO 0200. En modifiant le périmètre utile, il s’adapte toutefois à d’autres modèles. Avant de modéliser une découpe, il est bon de recueillir quelques données de mesure.</translation>
    </message>
    <message>
        <source>Fill in the necessary data that the program requests and then alter any of the other default values that do not match your customer&apos;s requirements. It should be noted that certain sections are shaded because they are not implimented in this version. Please see the help menu for further details of the various piece of data required.</source>
        <translation>Saisissez les données demandées par le programme, puis modifiez les autres valeurs par défaut qui ne correspondent pas aux exigences de votre client. Certaines parties sont grisées car elles ne sont pas disponibles dans cette version. Le menu d’aide détaille chacune des données.</translation>
    </message>
    <message>
        <source>This program has been tailored to the characteristics of one particular corrugator and the Edge crush test (ECT) and Case failure load (CFL) values that it produces are based on minimum expected paper CCT values. These have been &apos;hard wired&apos; into the program for speed and convenience.</source>
        <translation>Ce programme est adapté à une onduleuse particulière ; les valeurs de résistance à la compression sur chant (ECT) et de résistance de la caisse (BCT) qu’il fournit reposent sur les valeurs CCT minimales attendues des papiers. Elles sont intégrées au programme par souci de rapidité et de commodité.</translation>
    </message>
    <message>
        <source>For further details see the hypertext file accompanying this program.</source>
        <translation>Pour plus de détails, voir le fichier d’aide fourni avec le programme.</translation>
    </message>
    <message>
        <source>The Edge crush test (ECT) and Case failure load (CFL) values that this program produces are based on the board catalogue %1, read when the program started, in place of the data built into the program.</source>
        <translation>Les valeurs ECT et BCT fournies par ce programme reposent sur le catalogue papier %1, lu au démarrage, au lieu des données intégrées.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>caddDet</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Additional Notes</source>
        <translation>Notes complémentaires</translation>
    </message>
</context>
<context>
    <name>cdet</name>
    <message>
        <source>L/W</source>
        <translation>L/l</translation>
    </message>
    <message>
        <source>Wrk P / D</source>
        <translation>Pér. u. / H</translation>
    </message>
    <message>
        <source>Approx stack height=</source>
        <translation>Hauteur de pile env.=</translation>
    </message>
    <message>
        <source>SF (Standard) =</source>
        <translation>CS (standard) =</translation>
    </message>
    <message>
        <source>SF (Simple 5 to 1) =</source>
        <translation>CS (simple 5 pour 1) =</translation>
    </message>
    <message>
        <source>Max Possible No. per pallet (1200x1000)=</source>
        <translation>Nombre max. par palette (1200x1000)=</translation>
    </message>
    <message>
        <source>Ratio of Length to Width (OK below 3)</source>
        <translation>Rapport longueur sur largeur (correct sous 3)</translation>
    </message>
    <message>
        <source>Ratio of Working Perimeter to Depth (OK below 12)</source>
        <translation>Rapport périmètre utile sur hauteur (correct sous 12)</translation>
    </message>
    <message>
        <source>Usual maximum stack height is 1500mm inc. pallet.</source>
        <translation>Hauteur de pile maximale usuelle : 1500 mm palette comprise.</translation>
    </message>
    <message>
        <source>More Details</source>
        <translation>Plus de détails</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
